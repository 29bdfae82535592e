#include "VYNSpellChecker.h"

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNSQLiteModelMgr.h"
#include "IVYNTable.h"
#include "VYNLog.h"
#include "vynschemanames.h"

#include <QPair>
#include <QVector>

#include <algorithm>

VYNSpellChecker::VYNSpellChecker() = default;

VYNSpellChecker::~VYNSpellChecker() = default;

void VYNSpellChecker::insertIgnoreWord2Dictionary(const QString &word)
{
    m_ignoreWords.append(word);
}

void VYNSpellChecker::clearIgnoreWordFromDict()
{
    m_ignoreWords.clear();
}

void VYNSpellChecker::reLoadIgnoreWordsFromUserInfo(const QString &guid)
{
    IVYNSQLiteModel *model = SQLiteModelMgr()->findModel(QStringLiteral("UserInfo.db"));
    IVYNTable *table = model ? model->findTable(vyntable::IgnoreCheckedWords()) : nullptr;
    if (!table) {
        VYN_LOG_WARN(QStringLiteral("reLoadIgnoreWordsFromUserInfo: no ignore list in the user information, "
                                    "the previous list is kept"));
        return;
    }
    // The table keeps no row order of its own; the words come in the order they were added.
    QVector<QPair<qlonglong, QString>> found;
    const QString guidField = vynfield::IgnoreCheckedWords::ProjectGuid();
    const QString wordField = vynfield::IgnoreCheckedWords::IgnoreWord();
    const QString idField = vynfield::IgnoreCheckedWords::ItemID();
    const int count = table->recordsCount();
    for (int row = 0; row < count; ++row) {
        IVYNRecordPtr record = table->getRecord(row);
        if (record && record->asString(guidField) == guid)
            found.append({record->asString(idField).toLongLong(), record->asString(wordField)});
    }
    std::sort(found.begin(), found.end(),
              [](const QPair<qlonglong, QString> &a, const QPair<qlonglong, QString> &b) { return a.first < b.first; });
    QStringList words;
    for (const auto &entry : qAsConst(found))
        words.append(entry.second);
    m_ignoreWords = words;
}
