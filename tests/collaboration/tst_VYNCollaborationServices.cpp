#include "VYNAutoGlobalLock.h"
#include "VYNCWFileService.h"
#include "VYNCWFileServiceProgress.h"
#include "VYNCWLogin.h"
#include "VYNCWMessage.h"
#include "VYNCWOCRParams.h"
#include "VYNCWProjectData.h"
#include "IVYNCWProjectAdditionalInfo.h"
#include "VYNOcrErrorEvent.h"
#include "VYNTemplateInfo.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CountingLock : public VYNGlobalLockMgr
{
public:
    explicit CountingLock(bool grant)
        : VYNGlobalLockMgr(nullptr)
        , m_grant(grant)
    {
    }
    bool lock(VYNGlobalLockType, QString &holderName, QString &, int, bool, const QString &, const QString &) override
    {
        if (!m_grant)
            holderName = "Bob";
        return m_grant;
    }
    bool unlock(VYNGlobalLockType kind) override
    {
        unlocked << kind;
        return true;
    }
    QList<int> unlocked;

private:
    bool m_grant;
};

class BareMessage : public VYNCWMessage
{
public:
    bool start() override { return true; }
    bool stop() override { return true; }
    QString connectionText() override { return m_brokerURI + '|' + m_userName + '|' + m_password + '|' + m_topic; }
};

class BareProjectData : public VYNCWProjectData
{
public:
    void initProjectGUID(const QString &) override {}
    void setContext(void *) override {}
    QString projectGUID() override { return QString(); }
    ErrorCode saveProject(IVYNCWProjectAdditionalInfo *) override { return 0; }
    ErrorCode syncLogs() override { return 0; }
};

class BareAdditionalInfo : public IVYNCWProjectAdditionalInfo
{
public:
    void setProject(IVYNProject *) override {}
    void additionalInfo(QMap<QString, QVariant> &) override {}
};

} // namespace

TEST(VYNCWFileService, Md5OfFileContents)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString empty = dir.filePath("empty.bin");
    const QString text = dir.filePath("text.bin");
    QFile(empty).open(QIODevice::WriteOnly);
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("The quick brown fox jumps over the lazy dog");
    file.close();

    EXPECT_EQ(VYNCWFileService::md5(empty), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(VYNCWFileService::md5(text), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(VYNCWFileService::md5(dir.filePath("missing.bin")), "");
    EXPECT_EQ(VYNCWFileService::md5(dir.path()), "") << "a folder is no file";
}

TEST(VYNCWFileServiceProgress, CallbackEmitsTheSignalOfItsDirection)
{
    VYNCWFileServiceProgress download(true, nullptr);
    VYNCWFileServiceProgress upload(false, nullptr);
    QSignalSpy downloaded(&download, &VYNCWFileServiceProgress::downloadProgress);
    QSignalSpy uploaded(&upload, &VYNCWFileServiceProgress::uploadProgress);
    QSignalSpy wrongWay(&download, &VYNCWFileServiceProgress::uploadProgress);

    VYNCWFileServiceProgress::progress(&download, 10, 100);
    VYNCWFileServiceProgress::progress(&upload, 5, 50);
    VYNCWFileServiceProgress::progress(nullptr, 1, 2);
    ASSERT_EQ(downloaded.size(), 1);
    EXPECT_EQ(downloaded.at(0).at(0).toLongLong(), 10);
    EXPECT_EQ(downloaded.at(0).at(1).toLongLong(), 100);
    EXPECT_EQ(uploaded.size(), 1);
    EXPECT_EQ(wrongWay.size(), 0);
}

TEST(VYNCWOCRParams, TextsForTheOcrService)
{
    const struct {
        VYNCWOCRParams::OCRExportType type;
        const char *text;
    } types[] = {{VYNCWOCRParams::OCRExportType(0), "customxml"}, {VYNCWOCRParams::OCRExportType(1), "xml"},
                 {VYNCWOCRParams::OCRExportType(2), "rtf"},       {VYNCWOCRParams::OCRExportType(3), "xlsx"},
                 {VYNCWOCRParams::OCRExportType(7), "xml"},       {VYNCWOCRParams::OCRExportType(-1), "xml"}};
    for (const auto &t : types)
        EXPECT_EQ(VYNCWOCRParams({}, t.type, {}, "f.pdf", false).exportType(), t.text) << t.type;

    const VYNCWOCRParams params({"ChinesePRC", "English"}, VYNCWOCRParams::XlsxExport, {1, 2, 5}, "f.pdf", true);
    EXPECT_EQ(params.languages(), "ChinesePRC,English");
    EXPECT_EQ(params.pageIndexesString(), "0;1;4;");
    EXPECT_EQ(params.pageIndexes(), (QList<int>{1, 2, 5}));
    EXPECT_TRUE(params.isTemplate());
    EXPECT_EQ(VYNCWOCRParams({}, VYNCWOCRParams::XmlExport, {}, "f.pdf", false).languages(), "");
    EXPECT_EQ(VYNCWOCRParams({}, VYNCWOCRParams::XmlExport, {}, "f.pdf", false).pageIndexesString(), "");
}

TEST(VYNCWOCRParams, Md5IsKeptOnceKnownAndRetriedWhileUnreadable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    VYNCWOCRParams params({}, VYNCWOCRParams::XmlExport, {1}, path, false);
    EXPECT_EQ(params.fileMD5(), "") << "no file yet";

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    EXPECT_EQ(params.fileMD5(), "900150983cd24fb0d6963f7d28e17f72");

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(params.fileMD5(), "900150983cd24fb0d6963f7d28e17f72") << "the file is read once";
}

TEST(VYNCollaborationServices, BaseDefaults)
{
    BareMessage message;
    EXPECT_TRUE(message.stopMsg());
    message.setBrokerURI("tcp://host:61616");
    message.setPassword("pw");
    message.setUserName("user");
    message.setTopic("com.ostrel.vyn");
    message.setUserName("other");
    EXPECT_EQ(message.connectionText(), "tcp://host:61616|other|pw|com.ostrel.vyn");

    BareProjectData data;
    EXPECT_FALSE(data.inMergerLog());
    BareAdditionalInfo info;
    EXPECT_FALSE(info.saveProject());

    const VYNTemplateInfo templateInfo;
    EXPECT_EQ(templateInfo.type, -1);
    EXPECT_TRUE(templateInfo.templateId.isEmpty() && templateInfo.name.isEmpty() && templateInfo.md5.isEmpty());

    const VYNOcrErrorEvent event(42, QEvent::Type(VYNOcrErrorEvent::EventType));
    const VYNOcrErrorEvent copy(event);
    EXPECT_EQ(copy.errorCode(), 42);
    EXPECT_EQ(int(copy.type()), 1105);
}

TEST(VYNAutoGlobalLock, ReleasesOnlyALockItTook)
{
    QString holder;
    QString email;
    CountingLock granting(true);
    {
        VYNAutoGlobalLock guard(&granting, 3, holder, email, 0, true, QString(), QString());
        EXPECT_TRUE(bool(guard));
    }
    EXPECT_EQ(granting.unlocked, QList<int>{3});

    CountingLock refusing(false);
    {
        VYNAutoGlobalLock guard(&refusing, 1, holder, email, 0, true, QString(), QString());
        EXPECT_FALSE(bool(guard));
        EXPECT_EQ(holder, "Bob");
    }
    EXPECT_TRUE(refusing.unlocked.isEmpty());

    VYNAutoGlobalLock withoutManager(nullptr, 1, holder, email, 0, true, QString(), QString());
    EXPECT_FALSE(bool(withoutManager));

    int code = 0;
    QString text = "x";
    granting.getLastError(code, text);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(text, "");
}
