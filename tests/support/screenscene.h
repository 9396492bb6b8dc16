#pragma once

// One screen as the page stack shows it, in a phone-sized window, with the engine's network
// set up as the app sets it (pictures go through it too), for view tests of a single screen.

#include "approot.h"
#include "myhttpoverrides.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

class ScreenScene
{
public:
    // screen: a type of the Kovalo module, e.g. "MyGroups", or one with its initial
    // properties, e.g. "CategoryTransactions { category: 6 }".
    bool load(QByteArray screen)
    {
        if (!screen.contains('{'))
            screen += " {}";
        m_engine.setNetworkAccessManagerFactory(&m_overrides);
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Kovalo\n"
                          "ApplicationWindow { width: 411; height: 823; visible: true\n"
                          "  StackView { anchors.fill: parent; initialItem: " +
                              screen + " } }\n",
                          QUrl(QStringLiteral("qrc:/scene.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_window) {
            qWarning() << component.errorString();
            return false;
        }
        return QTest::qWaitForWindowExposed(m_window.get());
    }

    [[nodiscard]] QQuickWindow *window() const { return m_window.get(); }
    [[nodiscard]] QQmlEngine &engine() { return m_engine; }

    // By objectName in the item tree; popups hang under the window's overlay, which is in it.
    [[nodiscard]] QQuickItem *item(const QString &name) const
    {
        return findItem(m_window->contentItem(), name);
    }

private:
    MyHttpOverrides m_overrides;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
