#pragma once

#include "vyncoreex_global.h"

#include "IVYNSingleton.h"

#include <QObject>
#include <QStringList>

// The process-wide spell checker; it keeps the words the user chose to ignore in
// the project opened last. GUI thread only.
class VYNCOREEX_EXPORT VYNSpellChecker : public QObject, public IVYNSingleton<VYNSpellChecker>
{
    Q_OBJECT
    friend class IVYNSingleton<VYNSpellChecker>;
    // Lets tests read the ignore list, which only the word checks read otherwise.
    friend class VYNSpellCheckerTestAccess;

public:
    void insertIgnoreWord2Dictionary(const QString &word);
    void clearIgnoreWordFromDict();
    // Replaces the ignore list by the project's words of "IgnoreCheckedWords" in the
    // user information; keeps the list as it was when that table cannot be read.
    void reLoadIgnoreWordsFromUserInfo(const QString &guid);

private:
    VYNSpellChecker();
    ~VYNSpellChecker() override;

    // In insertion order; duplicates allowed.
    QStringList m_ignoreWords;
};
