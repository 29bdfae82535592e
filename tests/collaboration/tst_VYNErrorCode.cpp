#include "VYNErrorCode.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

const QString s_default = QString::fromUtf8(
    "未找到服务器。'\n'1.请重新搜索服务器或手动输入服务器IP地址及端口。'\n'2.请检查与服务器的网络连接是否正常。");

// Stands in for a loaded translation file: it moves the placeholder of the lock text.
class LockTextTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "VYNLonginErrorMsg") == 0 && QByteArray(sourceText).contains("%1"))
            return QStringLiteral("%1 tries left before the account is locked");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(ErrorCodeToString, CodesWithoutATextOfTheirOwnGiveServerNotFound)
{
    for (VYNErrorCode code : {0, 1, 2, 999, -7})
        EXPECT_EQ(ErrorCodeToString(code, false), s_default) << code;
    EXPECT_EQ(ErrorCodeToString(999, true), s_default) << "the proxy hint belongs to codes 0 and 2 only";
}

TEST(ErrorCodeToString, ProxyInUseAddsTheProxyHintForNoServer)
{
    for (VYNErrorCode code : {0, 2}) {
        const QString text = ErrorCodeToString(code, true);
        EXPECT_TRUE(text.startsWith("Servers not found.'\n'1.")) << code;
        EXPECT_TRUE(text.endsWith("'\n'3.Please check proxy settings.")) << code;
    }
    EXPECT_EQ(ErrorCodeToString(5, true), ErrorCodeToString(5, false));
    EXPECT_EQ(ErrorCodeToString(5, false), QString::fromUtf8("登录失败，服务正在启动中，请等待。"));
}

TEST(ErrorCodeToString, KnownCodesGiveTheirTexts)
{
    const struct {
        VYNErrorCode code;
        const char *text;
    } cases[] = {
        {205, "Account or password is incorrect! Please try again."},
        {224, "账号名不能为空。"},
        {225, "密码不能为空。"},
        {235, "输入账号密码错误，您还可以尝试5次，否则账号将被锁定一小时！"},
        {236, "您输入的账号或密码错误，请重新输入。"},
        {239, "The account is not in VYNC Could, contact the developer please."},
        {301, "已存在同名工程。"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ErrorCodeToString(c.code, false), QString::fromUtf8(c.text)) << c.code;
    EXPECT_EQ(ErrorCodeToString(216, false), ErrorCodeToString(232, false));
    EXPECT_FALSE(ErrorCodeToString(207, false).isEmpty());
    EXPECT_NE(ErrorCodeToString(207, false), s_default);
}

TEST(ErrorCodeToString, TheLockCountFillsTheTranslatedPlaceholder)
{
    LockTextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString text = ErrorCodeToString(235, false);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(text, "5 tries left before the account is locked");
}
