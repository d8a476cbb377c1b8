// The hot keys panel's widget over its rules on the simulated desktop, driven by real key
// presses and mouse clicks.
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ProgramGraph.h"
#include "core/hotkeys/Bindings.h"
#include "core/startup/Collaborators.h"
#include "core/state/ControlsState.h"
#include "platform/sim/SimPlatform.h"
#include "ui/controls/Button.h"
#include "ui/hotkeys/HotKeysChoice.h"
#include "ui/hotkeys/HotKeysPanel.h"
#include "Nothing.h"

using namespace quorvin;

namespace {

// The panel over a fresh folder, open and shown; the grab test answers Taken for `taken`.
struct Harness {
    Harness()
        : sim(dir.path().toStdString()),
          graph(Platform{sim.loop, sim.dialogs, sim.system, sim.hooks}, dir.path().toStdString(),
                nullptr, nothing, &nothing),
          choice({graph.program.controls, bindings, graph.program.run, sim.dialogs,
                  graph.program.info, graph.program.log}),
          panel(choice, nullptr) {
        choice.setListener([this] { panel.render(); });
        choice.setGrabTest([this](const KeyCombo& c) {
            return c == taken ? GrabResult::Taken : GrabResult::Grabbed;
        });
        choice.open();
        panel.show();
    }
    QString text(const char* label) const {
        return panel.findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    void click(const char* button) {
        auto* b = panel.findChild<controls::Button*>(QString::fromLatin1(button));
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    }

    QTemporaryDir dir;
    sim::SimPlatform sim;
    Nothing nothing;
    ProgramGraph graph;
    Bindings bindings;
    HotKeysChoice choice;
    HotKeysPanel panel;
    KeyCombo taken{};
};

}  // namespace

class HotKeysPanelTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void recordsACombinationFromAKeyPress_data();
    void recordsACombinationFromAKeyPress();
    void aTakenCombinationIsRefused();
    void escapeIsRecordedOrCloses();
};

void HotKeysPanelTest::recordsACombinationFromAKeyPress_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    const int ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    QTest::newRow("Ctrl+Alt+T") << int(Qt::Key_T) << ctrlAlt << QStringLiteral("Ctrl+Alt+T")
                                << QStringLiteral("Ctrl+Alt+T recorded.");
    QTest::newRow("Super+F5") << int(Qt::Key_F5) << int(Qt::MetaModifier)
                              << QStringLiteral("Super+F5") << QStringLiteral("Super+F5 recorded.");
    QTest::newRow("Shift+Num 5") << int(Qt::Key_5) << int(Qt::ShiftModifier | Qt::KeypadModifier)
                                 << QStringLiteral("Shift+Num 5")
                                 << QStringLiteral("Shift+Num 5 recorded.");
    QTest::newRow("Ctrl+Page Down")
        << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << QStringLiteral("Ctrl+Page Down")
        << QStringLiteral("Ctrl+Page Down recorded.");
    QTest::newRow("F11 refused") << int(Qt::Key_F11) << 0 << QString()
                                 << QStringLiteral("F11 is Quorvin's own hot key.");
    QTest::newRow("stop key refused")
        << int(Qt::Key_Escape) << 0 << QString() << QStringLiteral("ESCAPE is the stop key.");
}

void HotKeysPanelTest::recordsACombinationFromAKeyPress() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    Harness h;
    h.click("cmdRecordHotKey");
    QCOMPARE(h.text("lblHotKey"), QStringLiteral("Press a hot key..."));
    // The modifier goes down first, as the user presses it: the panel waits past it.
    QTest::keyPress(h.panel.list(), Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(h.choice.recording());
    QTest::keyClick(h.panel.list(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!h.choice.recording());
    QCOMPARE(h.text("lblHotKey"), shown);
    QCOMPARE(h.text("lblHotKeyMessage"), message);
}

void HotKeysPanelTest::aTakenCombinationIsRefused() {
    Harness h;
    h.taken = KeyCombo{'T', true, true, false, false};
    h.click("cmdRecordHotKey");
    QTest::keyClick(h.panel.list(), Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    h.sim.dialogs.chooseFile(std::string("/home/u/a.qvs"));
    h.click("cmdHotKeyScript");
    QCOMPARE(h.text("lblHotKeyScript"), QStringLiteral("/home/u/a.qvs"));
    h.click("cmdAddHotKey");
    QCOMPARE(h.text("lblHotKeyMessage"), QStringLiteral("Another program holds Ctrl+Alt+T."));
    QCOMPARE(h.panel.list()->count(), 0);
    h.taken = {};
    h.click("cmdAddHotKey");
    QCOMPARE(h.panel.list()->count(), 1);
    QCOMPARE(h.panel.list()->item(0)->text(), QStringLiteral("Ctrl+Alt+T   once   /home/u/a.qvs"));
    QCOMPARE(int(h.bindings.size()), 1);
    // A click on the row selects it for Change and Remove.
    QListWidget* list = h.panel.list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    QCOMPARE(h.choice.selected(), std::optional<std::size_t>(0));
    QCOMPARE(h.text("lblHotKey"), QStringLiteral("Ctrl+Alt+T"));
    QCOMPARE(h.text("lblHotKeyScript"), QStringLiteral("/home/u/a.qvs"));
    h.click("cmdRemoveHotKey");
    QCOMPARE(list->count(), 0);
    QCOMPARE(h.text("lblHotKeyMessage"), QStringLiteral("Ctrl+Alt+T is no longer a hot key."));
}

void HotKeysPanelTest::escapeIsRecordedOrCloses() {
    Harness h;
    h.graph.program.run.stopKey = 112;  // F1: Escape may be a hot key
    h.click("cmdRecordHotKey");
    QTest::keyClick(h.panel.list(), Qt::Key_Escape, Qt::ShiftModifier);
    QCOMPARE(h.text("lblHotKey"), QStringLiteral("Shift+Escape"));
    QCOMPARE(h.graph.program.controls.cover(), GridCover::HotKeys);
    QTest::keyClick(h.panel.list(), Qt::Key_Escape);
    QCOMPARE(h.graph.program.controls.cover(), GridCover::None);
}

QTEST_MAIN(HotKeysPanelTest)
#include "HotKeysPanelTest.moc"
