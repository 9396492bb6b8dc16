#pragma once

// What a keyboard or screen-reader user meets on a screen: the interactive items that are
// visible now, the name assistive technology reads for each, and the order Tab visits them.
// Shared by the view tests of every screen.

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

namespace Accessibility {

// Shown to the user: visible all the way up, not transparent, with some size.
inline bool isShown(const QQuickItem *item)
{
    return item->isVisible() && item->opacity() > 0 && item->width() > 0 && item->height() > 0;
}

// An item made tappable by a TapHandler of its own (handlers are objects, not items).
inline bool hasTapHandler(const QQuickItem *item)
{
    const auto children = item->children();
    return std::any_of(children.begin(), children.end(), [](const QObject *child) {
        return child->inherits("QQuickTapHandler") && child->property("enabled").toBool();
    });
}

// Something a user can press, type into or choose from.
inline bool isInteractive(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput")
           || item->inherits("QQuickTextEdit") || item->inherits("QQuickComboBox")
           || item->inherits("QQuickSpinBox") || item->inherits("QQuickSlider")
           || item->inherits("QQuickMouseArea") || hasTapHandler(item);
}

// Something the user types into or picks a value in: what Tab must reach.
inline bool isInput(const QQuickItem *item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")
           || item->inherits("QQuickComboBox") || item->inherits("QQuickSpinBox");
}

// The name a screen reader announces for the item: its Accessible.name, or what Qt infers
// when none is set — the text of a button or of a text item. (Qt fills in the inferred name
// only while an assistive technology listens, which no test platform has, so it is read the
// same way here.)
inline QString nameOf(QQuickItem *item)
{
    QString name;
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item))
        name = iface->text(QAccessible::Name).trimmed();
    if (name.isEmpty())
        name = QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item))
                   .read()
                   .toString()
                   .trimmed();
    if (name.isEmpty() && (item->inherits("QQuickAbstractButton") || item->inherits("QQuickText")))
        name = item->property("text").toString().trimmed();
    return name;
}

// The content item of a control (a Pane's, say): part of the control, without a name of its own.
inline bool isContentOfControl(const QQuickItem *item)
{
    const QQuickItem *parent = item->parentItem();
    return parent && parent->inherits("QQuickControl") &&
           parent->property("contentItem").value<QQuickItem *>() == item;
}

// A mouse area inside a control or a card is announced through the nearest item that has a
// name (the card's Accessible.name); the mouse area itself usually has none.
inline QString announcedName(QQuickItem *item)
{
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        const QString name = nameOf(at);
        if (!name.isEmpty())
            return name;
        if (!at->inherits("QQuickMouseArea") && !isContentOfControl(at))
            break;
    }
    return {};
}

// Every shown interactive item under root, in reading order (top to bottom, then left to right).
inline QList<QQuickItem *> interactiveItems(QQuickItem *root, bool inputsOnly = false)
{
    QList<QQuickItem *> found;
    const auto walk = [&](const auto &self, QQuickItem *item) -> void {
        if (!isShown(item))
            return;
        if (item->isEnabled() && (inputsOnly ? isInput(item) : isInteractive(item)))
            found.append(item);
        // A text field's inner editor and a combo box's inner parts are the control itself.
        if (isInput(item))
            return;
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            self(self, child);
    };
    walk(walk, root);
    std::stable_sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        const QPointF pa = a->mapToScene({0, 0});
        const QPointF pb = b->mapToScene({0, 0});
        if (qAbs(pa.y() - pb.y()) > 4)
            return pa.y() < pb.y();
        return pa.x() < pb.x();
    });
    return found;
}

// The items under root that a screen reader would read without a name: each described by its
// type and objectName, for a readable failure message.
inline QStringList unnamedItems(QQuickItem *root)
{
    QStringList unnamed;
    const auto items = interactiveItems(root);
    for (QQuickItem *item : items) {
        if (announcedName(item).isEmpty())
            unnamed << QStringLiteral("%1 \"%2\"")
                           .arg(QString::fromLatin1(item->metaObject()->className()),
                                item->objectName());
    }
    return unnamed;
}

// The inputs Tab visits, starting with focus on the first input under root, until focus
// leaves the inputs or comes back round; each input once, in the order visited.
inline QList<QQuickItem *> tabOrder(QQuickWindow *window, QQuickItem *root)
{
    const QList<QQuickItem *> inputs = interactiveItems(root, true);
    QList<QQuickItem *> visited;
    if (inputs.isEmpty())
        return visited;
    inputs.first()->forceActiveFocus(Qt::TabFocusReason);
    const auto inputHolding = [&inputs](QQuickItem *focus) -> QQuickItem * {
        for (QQuickItem *at = focus; at; at = at->parentItem()) {
            if (inputs.contains(at))
                return at;
        }
        return nullptr;
    };
    // Enough presses to pass every interactive item between the inputs.
    const int presses = int(interactiveItems(root).size()) + 2;
    for (int i = 0; i < presses; ++i) {
        QQuickItem *input = inputHolding(window->activeFocusItem());
        if (input && !visited.contains(input))
            visited.append(input);
        if (visited.size() == inputs.size())
            break;
        QTest::keyClick(window, Qt::Key_Tab);
    }
    return visited;
}

// Reading order of the inputs, to compare with tabOrder().
inline QList<QQuickItem *> inputsInReadingOrder(QQuickItem *root)
{
    return interactiveItems(root, true);
}

} // namespace Accessibility
