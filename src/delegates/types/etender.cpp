#include "etender.h"

namespace etender {

QString getLanguageName(VYNLanguageType languageType)
{
    switch (languageType) {
    case ltEnglish:
        return QStringLiteral("English");
    case ltChineseTaiwan:
        return QStringLiteral("ChineseTaiwan");
    case ltPortugueseStandard:
        return QStringLiteral("PortugueseStandard");
    case ltIndonesian:
        return QStringLiteral("Indonesian");
    default:
        return QString();
    }
}

} // namespace etender
