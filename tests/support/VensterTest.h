// The harness of the window tests. A test drives the real controls as a person would: it finds
// each by its object name (a missing one fails the test at the line that asked for it), chooses
// in a combo box with the keyboard through the box's own list (no signal is emitted by hand, so
// the window hears exactly what it hears from a person, in Qt's order), and acts on a modal window
// from inside that window's own event loop. Derive the test class from TVensterTest to run it in
// the C locale.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <source_location>

class TVensterTest : public QObject {
  public:
    // Before any test function: numbers print and parse the same on every machine.
    TVensterTest() { QLocale::setDefault(QLocale::c()); }
};

// The child of `in` named `naam`, of type T. A missing control ends the test program with a
// failure at the caller's line: every later step would only dereference it.
template <typename T = QWidget>
T* Element(const QObject* in, QAnyStringView naam,
           std::source_location waar = std::source_location::current()) {
    const QString n = naam.toString();
    if (T* e = in ? in->findChild<T*>(n) : nullptr) return e;
    const QByteArray melding = QByteArrayLiteral("geen ") + T::staticMetaObject.className() +
                               QByteArrayLiteral(" met de naam \"") + n.toUtf8() + '"';
    QTest::qFail(melding.constData(), waar.file_name(), static_cast<int>(waar.line()));
    qFatal("%s", melding.constData());
}

// While it lives, the offscreen platform's two warnings on every popup (it can neither raise a
// window nor grab the keyboard) are dropped; every other message goes on to the test's log.
class TStillePopup {
  public:
    TStillePopup() { vorige_ = qInstallMessageHandler(&Filter); }
    ~TStillePopup() { qInstallMessageHandler(vorige_); }
    TStillePopup(const TStillePopup&) = delete;
    TStillePopup& operator=(const TStillePopup&) = delete;

  private:
    static void Filter(QtMsgType soort, const QMessageLogContext& plek, const QString& tekst) {
        if (soort == QtWarningMsg &&
            (tekst == QLatin1String("This plugin does not support raise()") ||
             tekst == QLatin1String("This plugin does not support grabbing the keyboard")))
            return;
        if (vorige_) vorige_(soort, plek, tekst);
    }
    static inline QtMessageHandler vorige_ = nullptr;
};

// Chooses item `index` of a shown, enabled combo box as a person does with the keyboard: F4
// opens the list, Home and Down go to the item, Enter takes it. The box raises what a person's
// choice raises: activated (also for the item already chosen) and, when the item changes,
// currentIndexChanged. Check QTest::currentTestFailed() after it where a failure matters.
inline void Kies(QComboBox* box, int index) {
    const QByteArray naam = box->objectName().toUtf8();
    QVERIFY2(box->isVisible(), naam.constData());
    QVERIFY2(box->isEnabled(), naam.constData());
    QVERIFY2(index >= 0 && index < box->count(), naam.constData());
    const TStillePopup stil;
    QTest::keyClick(box, Qt::Key_F4);
    QAbstractItemView* lijst = box->view();
    QVERIFY2(lijst->isVisible(), naam.constData());
    QTest::keyClick(lijst, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(lijst, Qt::Key_Down);
    QCOMPARE(lijst->currentIndex().row(), index);
    QTest::keyClick(lijst, Qt::Key_Return);
    QVERIFY2(!lijst->isVisible(), naam.constData());
}

inline void Kies(const QObject* in, QAnyStringView naam, int index,
                 std::source_location waar = std::source_location::current()) {
    Kies(Element<QComboBox>(in, naam, waar), index);
}

// Runs `open`, which shows a modal window and returns when it has closed (exec()), and acts on
// that window with `doe` from inside its event loop. A window `doe` left open is hidden, which
// ends its exec() without running any close path that could ask a question. False when no new
// modal window showed.
inline bool MetModaal(const std::function<void()>& open, const std::function<void(QWidget*)>& doe) {
    QWidget* eerder = QApplication::activeModalWidget();
    bool getoond = false;
    // A timer of this frame: when nothing opens it must not fire later, into a frame that has
    // returned.
    QTimer klok;
    klok.setSingleShot(true);
    QObject::connect(&klok, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == eerder) return;
        getoond = true;
        doe(w);
        if (w->isVisible()) w->hide();
    });
    klok.start(0);
    open();
    return getoond;
}

// The main of a window test whose window is made to fit a screen of 1280 x 800: on the offscreen
// platform it opens on one (the platform's own is larger), elsewhere on the screen there is.
template <typename Test>
int VensterTestOp1280(int argc, char** argv) {
    QTemporaryDir map;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && map.isValid()) {
        QFile scherm(map.filePath(QStringLiteral("scherm.json")));
        if (scherm.open(QIODevice::WriteOnly))
            scherm.write(R"({"screens": [{"name": "scherm", "x": 0, "y": 0, "width": 1280,
                "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        scherm.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + scherm.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
