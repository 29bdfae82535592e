#include "VYNStyleHelper.h"
#include "VYNUIResource.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTranslator>

namespace {

QString shippedDefaultSkin()
{
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/default/default.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromLocal8Bit(file.readAll());
    return text.replace(QStringLiteral("$StyleName$"),
                        QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/default/images/"));
}

} // namespace

TEST(VYNUIResource, PathsLieUnderTheProgramFolder)
{
    const QString app = VYNUIResource::getAppAbsPath();
    EXPECT_EQ(app, QCoreApplication::applicationDirPath());
    EXPECT_FALSE(app.endsWith(QLatin1Char('/')));
    EXPECT_EQ(VYNUIResource::getAppAbsPath(), app);

    EXPECT_EQ(VYNUIResource::getQssAbsPath(QStringLiteral("default")),
              QDir::toNativeSeparators(app + QStringLiteral("/Skin/default/default.qss")));
    EXPECT_EQ(VYNUIResource::getImageAbsPath(QStringLiteral("default")),
              app + QStringLiteral("/Skin/default/images/"));
    EXPECT_EQ(VYNUIResource::getImageAbsPath(QStringLiteral("default"), QStringLiteral("msg_info.png")),
              app + QStringLiteral("/Skin/default/images/msg_info.png"));
    EXPECT_EQ(VYNUIResource::getImageAbsPath(QStringLiteral("default"), QString()),
              VYNUIResource::getImageAbsPath(QStringLiteral("default")));
}

TEST(VYNUIResource, StyleNameWithSeparatorsKeepsEachPathsOwnSeparators)
{
    const QString app = VYNUIResource::getAppAbsPath();
    EXPECT_EQ(VYNUIResource::getQssAbsPath(QStringLiteral("blue/dark")),
              QDir::toNativeSeparators(app + QStringLiteral("/Skin/blue/dark/blue/dark.qss")));
    EXPECT_EQ(VYNUIResource::getImageAbsPath(QStringLiteral("blue/dark")),
              app + QStringLiteral("/Skin/blue/dark/images/"));
}

TEST(VYNUIResource, FormatQssUrlPathResolvesEveryToken)
{
    QString qss = QStringLiteral("A{image:url($StyleName$a.png);}B{image:url($StyleName$b.png);}");
    const QString images = VYNUIResource::getImageAbsPath(QStringLiteral("default"));
    const QString result = VYNUIResource::formatQssUrlPath(qss, QStringLiteral("default"));
    EXPECT_EQ(result, QStringLiteral("A{image:url(%1a.png);}B{image:url(%1b.png);}").arg(images));
    EXPECT_EQ(qss, result);

    QString plain = QStringLiteral("QLabel{color:red;}");
    EXPECT_EQ(VYNUIResource::formatQssUrlPath(plain, QStringLiteral("default")), QStringLiteral("QLabel{color:red;}"));
    EXPECT_EQ(plain, QStringLiteral("QLabel{color:red;}"));
}

TEST(VYNStyleHelper, AppliesTheDefaultSkinToTheApplication)
{
    const QString expected = shippedDefaultSkin();
    ASSERT_FALSE(expected.isEmpty()) << "the build did not copy the default skin beside the tests";

    VYNStyleHelper *styles = VYNStyleHelper::getInstance();
    EXPECT_EQ(styles, VYNStyleHelper::getInstance());
    styles->setStyle(QStringLiteral("default"));
    EXPECT_EQ(styles->currentStyle(), QStringLiteral("default"));
    EXPECT_EQ(qApp->styleSheet(), expected);
    EXPECT_FALSE(qApp->styleSheet().contains(QStringLiteral("$StyleName$")));
    EXPECT_EQ(QApplication::palette().color(QPalette::Button), QColor(QStringLiteral("#F0F0F0")));
    EXPECT_EQ(VYNUIResource::getImageAbsPath(), VYNUIResource::getImageAbsPath(QStringLiteral("default")));
}

TEST(VYNStyleHelper, SwitchingToAMissingSkinKeepsTheSkinInForce)
{
    VYNStyleHelper *styles = VYNStyleHelper::getInstance();
    styles->setStyle(QStringLiteral("default"));
    const QString before = qApp->styleSheet();

    styles->setStyle(QStringLiteral("no-such-skin"));
    EXPECT_EQ(qApp->styleSheet(), before);
    EXPECT_EQ(styles->currentStyle(), QStringLiteral("default"));

    QLabel label;
    label.setStyleSheet(QStringLiteral("QLabel{color:red;}"));
    styles->setStyle(&label, QStringLiteral("no-such-skin"));
    EXPECT_EQ(label.styleSheet(), QStringLiteral("QLabel{color:red;}"));
    EXPECT_EQ(styles->currentStyle(), QStringLiteral("default"));

    styles->setStyle(nullptr, QStringLiteral("no-such-skin"));
    EXPECT_EQ(styles->currentStyle(), QStringLiteral("default"));
}

TEST(VYNStyleHelper, AppliesASkinToOneWidget)
{
    VYNStyleHelper *styles = VYNStyleHelper::getInstance();
    const QString appSheet = qApp->styleSheet();
    QLabel label;
    styles->setStyle(&label, QStringLiteral("default"));
    EXPECT_EQ(label.styleSheet(), shippedDefaultSkin());
    EXPECT_EQ(styles->currentStyle(), QStringLiteral("default"));
    EXPECT_EQ(qApp->styleSheet(), appSheet);
}

TEST(VYNStyleHelper, EveryImageOfTheDefaultSkinIsShipped)
{
    const QString sheet = shippedDefaultSkin();
    QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    int count = 0;
    for (auto it = url.globalMatch(sheet); it.hasNext();) {
        const QString path = it.next().captured(1);
        EXPECT_TRUE(QFileInfo::exists(path)) << qPrintable(path);
        ++count;
    }
    EXPECT_GT(count, 0);
    // The message boxes load these by name from the current skin.
    for (const char *icon : {"msg_info.png", "msg_success.png", "msg_minor_info.png",
                             "msg_question.png", "msg_failed.png", "error.png"}) {
        const QString path = VYNUIResource::getImageAbsPath(QStringLiteral("default"), QLatin1String(icon));
        EXPECT_FALSE(QPixmap(path).isNull()) << icon;
    }
}

TEST(VYNStyleHelper, FormInCenterCentresOnTheDesktop)
{
    const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
    struct Case { int w, h; } cases[] = {{400, 300}, {401, 301}};
    for (const Case &c : cases) {
        QWidget window;
        window.resize(c.w, c.h);
        VYNStyleHelper::getInstance()->FormInCenter(&window);
        EXPECT_EQ(window.pos(), QPoint(desktop.width() / 2 - c.w / 2, desktop.height() / 2 - c.h / 2))
            << c.w << "x" << c.h;
    }
}

TEST(VYNUIStyleTranslation, EnglishTextsShipBesideThePrograms)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("VYNUIStyle_en_US.qm"), QCoreApplication::applicationDirPath()));
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(QCoreApplication::translate("VYNDialogButtonBox", "确定"), QStringLiteral("OK"));
    EXPECT_EQ(QCoreApplication::translate("VYNMessageBox", "警告"), QStringLiteral("Warning"));
    EXPECT_EQ(QCoreApplication::translate("VYNProgressDialog", "完成"), QStringLiteral("Finish"));
    QCoreApplication::removeTranslator(&translator);
}
