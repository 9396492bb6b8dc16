#pragma once

// The application root (Main.qml) as the app starts it, for view tests that act on it by
// objectName.

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

// A left click in the middle of the item, as a user's tap. Layouts place an item that was just
// shown only when the window next polishes, so that is waited for first: the click must land
// where the item is drawn, not where it stood while hidden.
inline void clickItem(QQuickWindow *window, QQuickItem *target)
{
    QQuickTest::qWaitForPolish(window);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

// The item of that name in root's item tree (list delegates live there, not among their
// view's QObject children); null when there is none.
inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

class AppRoot
{
public:
    AppRoot()
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_engine.load(QUrl(QStringLiteral("qrc:/Kovalo/Main.qml")));
    }
    AppRoot(const AppRoot &) = delete;
    AppRoot &operator=(const AppRoot &) = delete;

    [[nodiscard]] QQuickWindow *window() const
    {
        const auto roots = m_engine.rootObjects();
        return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    }

    // Shown, active and ready for keys.
    bool show() const
    {
        if (!window() || !QTest::qWaitForWindowExposed(window()))
            return false;
        window()->requestActivate();
        return QTest::qWaitForWindowActive(window());
    }

    // By objectName, also inside popups (their items live in the window's overlay).
    template <typename T = QQuickItem> T *find(const QString &name) const
    {
        if (auto *found = window()->findChild<T *>(name))
            return found;
        return window()->contentItem()->findChild<T *>(name);
    }

    [[nodiscard]] QQuickItem *stack() const
    {
        return find<QQuickItem>(QStringLiteral("navigator"));
    }

    // The page on top of the page stack.
    [[nodiscard]] QQuickItem *currentPage() const
    {
        QQuickItem *navigator = stack();
        return navigator ? navigator->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    [[nodiscard]] QString currentScreen() const
    {
        QQuickItem *current = currentPage();
        return current ? current->objectName() : QString();
    }

    // The page is on top and its push or pop transition has ended.
    bool waitForScreen(const QString &name) const
    {
        return QTest::qWaitFor(
            [&] { return currentScreen() == name && !stack()->property("busy").toBool(); }, 5000);
    }

    void click(QQuickItem *target) const { clickItem(window(), target); }

    // Taps the field and types into it as a keyboard would.
    bool type(const QString &fieldName, const QString &text) const
    {
        auto *field = find(fieldName);
        if (!field)
            return false;
        click(field);
        if (!QTest::qWaitFor([field] { return field->hasActiveFocus(); }, 2000))
            return false;
        for (const QChar c : text)
            QTest::keyClick(window(), c.toLatin1());
        return field->property("text").toString() == text;
    }

private:
    QQmlApplicationEngine m_engine;
};
