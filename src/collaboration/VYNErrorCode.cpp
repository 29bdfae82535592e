#include "VYNErrorCode.h"

#include <QCoreApplication>

namespace {

const char *const s_context = "VYNLonginErrorMsg";

const char *const s_serverNotFound = QT_TRANSLATE_NOOP(
    "VYNLonginErrorMsg",
    "未找到服务器。'\n'1.请重新搜索服务器或手动输入服务器IP地址及端口。'\n'2.请检查与服务器的网络连接是否正常。");

const char *const s_serverNotFoundProxy = QT_TRANSLATE_NOOP(
    "VYNLonginErrorMsg",
    "Servers not found.'\n'1.Search servers again or directly enter IP address and port of the proper server.'\n'"
    "2.Check whether the network connection to server is normal.'\n'3.Please check proxy settings.");

struct CodeText
{
    VYNErrorCode code;
    const char *text;
};

const CodeText s_texts[] = {
    {5, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "登录失败，服务正在启动中，请等待。")},
    {204, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "您的账号已登录，不可重复登录。")},
    {205, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "Account or password is incorrect! Please try again.")},
    {206, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "您输入的密码错误，请重新输入。")},
    {207, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "您的云账号尚未激活，请先激活账号后重新登录。")},
    {215, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "服务器端软件已停止服务，请启动后再次尝试。")},
    {216, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "您的软件版本过低，请将软件升级后尝试重新登录。")},
    {217, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "您服务器端的软件版本过低，请升级后尝试重新登录。")},
    {220, QT_TRANSLATE_NOOP("VYNLonginErrorMsg",
                            "服务器中储存工程的磁盘空间已不足1G。请尽快联系管理员清理磁盘或重新设置存储路径。")},
    {221, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "储存（备份）工程的磁盘空间不足，软件无法使用")},
    {222, QT_TRANSLATE_NOOP("VYNLonginErrorMsg",
                            "服务器中储存备份工程的磁盘空间已不足1G。请尽快联系管理员清理磁盘或重新设置存储路径。")},
    {223, QT_TRANSLATE_NOOP("VYNLonginErrorMsg",
                            "登录失败，服务器中储存备份工程的磁盘空间不足。请联系管理员清理磁盘或重新设置存储路径。")},
    {224, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "账号名不能为空。")},
    {225, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "密码不能为空。")},
    {232, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "您的软件版本过低，请将软件升级后尝试重新登录。")},
    {234, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "输入账号密码错误次数已超限制，请一小时后再尝试！")},
    {235, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "输入账号密码错误，您还可以尝试%1次，否则账号将被锁定一小时！")},
    {236, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "您输入的账号或密码错误，请重新输入。")},
    {239, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "The account is not in VYNC Could, contact the developer please.")},
    {301, QT_TRANSLATE_NOOP("VYNLonginErrorMsg", "已存在同名工程。")},
};

const char *sourceText(VYNErrorCode code, bool proxyInUse)
{
    if (code == 0 || code == 2)
        return proxyInUse ? s_serverNotFoundProxy : s_serverNotFound;
    for (const CodeText &entry : s_texts) {
        if (entry.code == code)
            return entry.text;
    }
    return s_serverNotFound;
}

} // namespace

QString ErrorCodeToString(VYNErrorCode code, bool proxyInUse)
{
    QString text = QCoreApplication::translate(s_context, sourceText(code, proxyInUse));
    if (code == 235)
        text = text.arg(5);
    return text;
}
