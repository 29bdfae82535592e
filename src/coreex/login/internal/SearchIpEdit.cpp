#include "SearchIpEdit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

const QRegularExpression &addressPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "\\A(?:((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?))\\z"));
    return pattern;
}

} // namespace

SearchIpEdit::SearchIpEdit(QWidget *parent)
    : QFrame(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            layout->addWidget(new QLabel(QStringLiteral("."), this));
        auto *part = new QLineEdit(this);
        part->setFrame(false);
        part->setAlignment(Qt::AlignCenter);
        part->setMaxLength(3);
        part->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), part));
        connect(part, &QLineEdit::textEdited, this, [this, part](const QString &text) { onPartEdited(part, text); });
        connect(part, &QLineEdit::textChanged, this, [this] { emit textChanged(ipText(false)); });
        layout->addWidget(part);
        parts[i] = part;
    }
}

void SearchIpEdit::setIpText(const QString &text, bool strict)
{
    QStringList pieces = text.split(QLatin1Char('.'));
    if (strict && !addressPattern().match(text).hasMatch())
        pieces.clear();
    for (int i = 0; i < 4; ++i)
        parts[i]->setText(i < pieces.size() ? pieces.at(i) : QString());
}

QString SearchIpEdit::ipText(bool fillBlanks)
{
    QStringList pieces;
    for (QLineEdit *part : parts)
        pieces << part->text();
    const QString text = pieces.join(QLatin1Char('.'));
    if (fillBlanks) {
        for (QLineEdit *part : parts) {
            if (part->text().isEmpty())
                part->setText(QStringLiteral("0"));
        }
    }
    return text;
}

void SearchIpEdit::setIpEnabled(bool enabled)
{
    for (QLineEdit *part : parts)
        part->setEnabled(enabled);
}

void SearchIpEdit::onPartEdited(QLineEdit *part, const QString &text)
{
    if (text.toInt() < 256)
        return;
    part->setText(QStringLiteral("255"));
    part->selectAll();
    part->setFocus();
    emit showMessageBox(QCoreApplication::translate("VYNIpAddrLineEdit",
                                                    "%1不是有效项，请指定一个介于0和255之间的值。")
                            .arg(text));
}
