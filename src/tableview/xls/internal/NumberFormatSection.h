#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

// One section of a spreadsheet number format (the text between two ";"),
// tokenized and able to format a value through its tokens.
class NumberFormatSection
{
public:
    struct FormatToken
    {
        int type = 0;
        QChar ch;
        QString text;
    };

    NumberFormatSection() = default;

    void parse(const QString &section);
    QString format(double value) const;

    const std::vector<FormatToken> &tokens() const { return m_tokens; }
    const QList<int> &features() const { return m_features; }
    int decimalTokenIndex() const { return m_decimalTokenIndex; }
    int decimals() const { return m_decimals; }

private:
    std::vector<FormatToken> m_tokens;
    QList<int> m_features;
    int m_decimalTokenIndex = -1;
    int m_decimals = 0;
};
