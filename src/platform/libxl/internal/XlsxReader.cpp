#include "XlsxReader.h"

#include "XlBook.h"
#include "XlFont.h"
#include "XlFormat.h"
#include "XlSheet.h"
#include "XlZipPackage.h"
#include "xlvalues.h"

#include <QHash>
#include <QXmlStreamReader>


#include <vector>

namespace libxl {

namespace {

struct Relationship
{
    QString type;
    QString target; // a package entry name; empty when the target is not inside the package
};

class Reader
{
public:
    Reader(const QString &fileName, XlBook *book) : m_zip(fileName), m_book(book) {}

    bool read();
    std::string error;

private:
    bool entry(const QString &name, QByteArray *data);
    bool hasEntry(const QString &name);
    bool failed(QXmlStreamReader &xml, const QString &part);
    QHash<QString, Relationship> relationships(const QString &part, bool *ok);
    bool readWorkbook(const QString &part);
    bool readSharedStrings(const QString &part);
    bool readStyles(const QString &part);
    bool readSheet(const QString &part, XlSheet *sheet);
    bool readComments(const QString &part, XlSheet *sheet);

    XlZipPackage m_zip;
    XlBook *m_book;
    std::vector<std::wstring> m_strings;
};

bool isTrue(const QStringRef &value)
{
    return value.isEmpty() || value == QLatin1String("1") || value == QLatin1String("true");
}

bool flag(const QXmlStreamAttributes &attributes, const char *name)
{
    const QStringRef value = attributes.value(QLatin1String(name));
    return value == QLatin1String("1") || value == QLatin1String("true");
}

// A relationship id is the "id" attribute of the relationships namespace, whatever its prefix.
QString relationshipId(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty())
            return attribute.value().toString();
    }
    return QString();
}

QString folderOf(const QString &part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// The entry a relative or package-absolute target names; empty when it leaves the package.
QString resolveTarget(const QString &part, const QString &target)
{
    if (target.isEmpty() || target.contains(QLatin1Char('\\')) || target.contains(QLatin1String("://")))
        return QString();
    QStringList path = target.startsWith(QLatin1Char('/')) ? QStringList()
                                                           : folderOf(part).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String(".."))
            if (path.isEmpty())
                return QString();
            else
                path.removeLast();
        else if (piece != QLatin1String("."))
            path.append(piece);
    }
    return path.join(QLatin1Char('/'));
}

// Zero-based row and column of a reference such as "AB12"; false when it is not one.
bool parseReference(const QStringRef &ref, int *row, int *col)
{
    int i = 0;
    int c = 0;
    const int n = ref.size();
    while (i < n) {
        const ushort ch = ref.at(i).unicode();
        if (ch >= 'A' && ch <= 'Z')
            c = c * 26 + (ch - 'A' + 1);
        else if (ch >= 'a' && ch <= 'z')
            c = c * 26 + (ch - 'a' + 1);
        else
            break;
        if (c > XlSheet::kMaxCols)
            return false;
        ++i;
    }
    if (i == 0 || i == n)
        return false;
    int r = 0;
    for (; i < n; ++i) {
        const ushort ch = ref.at(i).unicode();
        if (ch < '0' || ch > '9')
            return false;
        r = r * 10 + (ch - '0');
        if (r > XlSheet::kMaxRows)
            return false;
    }
    if (r < 1)
        return false;
    *row = r - 1;
    *col = c - 1;
    return true;
}

int parseColor(const QXmlStreamAttributes &attributes)
{
    const QStringRef rgb = attributes.value(QLatin1String("rgb"));
    if (!rgb.isEmpty()) {
        bool ok = false;
        const uint argb = rgb.toUInt(&ok, 16);
        if (ok)
            return xlvalues::packRgb(int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF));
    }
    const QStringRef indexed = attributes.value(QLatin1String("indexed"));
    if (!indexed.isEmpty()) {
        const int index = indexed.toInt();
        if (index >= 0 && index <= 63)
            return index;
    }
    // Theme and automatic colours are not resolved.
    return COLOR_NONE;
}

// The text of the element the reader stands on, joining its "t" children and skipping phonetic runs.
std::wstring richText(QXmlStreamReader &xml)
{
    QString text;
    int depth = 0;
    bool phonetic = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == QLatin1String("rPh"))
                phonetic = true;
            else if (xml.name() == QLatin1String("t") && !phonetic) {
                // Reading the text also consumes the closing tag.
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 0)
                break;
            --depth;
            if (xml.name() == QLatin1String("rPh"))
                phonetic = false;
        }
    }
    return text.toStdWString();
}

bool Reader::hasEntry(const QString &name)
{
    return !name.isEmpty() && m_zip.contains(name);
}

bool Reader::entry(const QString &name, QByteArray *data)
{
    return m_zip.read(name, XlsxReader::kMaxEntrySize, data, &error);
}

bool Reader::failed(QXmlStreamReader &xml, const QString &part)
{
    if (!xml.hasError())
        return false;
    error = "bad XML in " + part.toStdString() + ": " + xml.errorString().toStdString();
    return true;
}

QHash<QString, Relationship> Reader::relationships(const QString &part, bool *ok)
{
    QHash<QString, Relationship> result;
    *ok = true;
    const QString relsPart = folderOf(part) + QLatin1String("_rels/") + part.mid(folderOf(part).size())
                             + QLatin1String(".rels");
    if (!hasEntry(relsPart))
        return result;
    QByteArray data;
    if (!entry(relsPart, &data)) {
        *ok = false;
        return result;
    }
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes a = xml.attributes();
            Relationship relationship;
            relationship.type = a.value(QLatin1String("Type")).toString();
            // An external target is never followed.
            if (a.value(QLatin1String("TargetMode")).compare(QLatin1String("External"), Qt::CaseInsensitive) != 0)
                relationship.target = resolveTarget(part, a.value(QLatin1String("Target")).toString());
            result.insert(a.value(QLatin1String("Id")).toString(), relationship);
        }
    }
    if (failed(xml, relsPart))
        *ok = false;
    return result;
}

const Relationship *findByType(const QHash<QString, Relationship> &relationships, const char *suffix)
{
    for (auto it = relationships.cbegin(); it != relationships.cend(); ++it) {
        if (it->type.endsWith(QLatin1String(suffix)))
            return &*it;
    }
    return nullptr;
}

bool Reader::read()
{
    if (!m_zip.open(&error))
        return false;
    bool ok = false;
    const QHash<QString, Relationship> root = relationships(QString(), &ok);
    if (!ok)
        return false;
    const Relationship *document = findByType(root, "/officeDocument");
    const QString workbook = document && !document->target.isEmpty() ? document->target
                                                                       : QStringLiteral("xl/workbook.xml");
    return readWorkbook(workbook);
}

bool Reader::readWorkbook(const QString &part)
{
    bool ok = false;
    const QHash<QString, Relationship> rels = relationships(part, &ok);
    if (!ok)
        return false;
    QByteArray data;
    if (!entry(part, &data))
        return false;
    if (const Relationship *styles = findByType(rels, "/styles")) {
        if (hasEntry(styles->target) && !readStyles(styles->target))
            return false;
    }
    if (const Relationship *strings = findByType(rels, "/sharedStrings")) {
        if (hasEntry(strings->target) && !readSharedStrings(strings->target))
            return false;
    }

    struct SheetEntry
    {
        XlSheet *sheet;
        QString part;
    };
    std::vector<SheetEntry> sheets;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("workbookPr")) {
            m_book->setDate1904(flag(a, "date1904"));
        } else if (xml.name() == QLatin1String("sheet")) {
            XlSheet *sheet = m_book->appendSheet(a.value(QLatin1String("name")).toString().toStdWString());
            const QStringRef state = a.value(QLatin1String("state"));
            if (state == QLatin1String("hidden"))
                sheet->setState(SHEETSTATE_HIDDEN);
            else if (state == QLatin1String("veryHidden"))
                sheet->setState(SHEETSTATE_VERYHIDDEN);
            const Relationship relationship = rels.value(relationshipId(a));
            // Chart sheets and sheets whose target lies outside the package stay empty.
            const bool worksheet = relationship.type.endsWith(QLatin1String("/worksheet"));
            sheets.push_back({sheet, worksheet ? relationship.target : QString()});
        }
    }
    if (failed(xml, part))
        return false;
    if (sheets.empty()) {
        error = "the workbook has no sheet";
        return false;
    }
    for (const SheetEntry &entry : sheets) {
        if (!entry.part.isEmpty() && !readSheet(entry.part, entry.sheet))
            return false;
    }
    return true;
}

bool Reader::readSharedStrings(const QString &part)
{
    QByteArray data;
    if (!entry(part, &data))
        return false;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("sst")) {
                const int count = xml.attributes().value(QLatin1String("uniqueCount")).toInt();
                if (count > 0 && count < 10000000)
                    m_strings.reserve(size_t(count));
            } else if (xml.name() == QLatin1String("si")) {
                m_strings.push_back(richText(xml));
            }
        }
    }
    return !failed(xml, part);
}

bool Reader::readStyles(const QString &part)
{
    QByteArray data;
    if (!entry(part, &data))
        return false;
    std::vector<XlFont *> fonts;
    struct Fill
    {
        FillPattern pattern;
        int color;
    };
    std::vector<Fill> fills;
    QXmlStreamReader xml(data);
    enum { None, Fonts, Fills, CellXfs } section = None;
    XlFont *font = nullptr;
    XlFormat *format = nullptr;
    int xfCount = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("fonts") || name == QLatin1String("fills") || name == QLatin1String("cellXfs"))
                section = None;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        if (name == QLatin1String("numFmt")) {
            m_book->setCustomNumFormat(a.value(QLatin1String("numFmtId")).toInt(),
                                       a.value(QLatin1String("formatCode")).toString().toStdWString());
        } else if (name == QLatin1String("fonts")) {
            section = Fonts;
        } else if (name == QLatin1String("fills")) {
            section = Fills;
        } else if (name == QLatin1String("cellXfs")) {
            section = CellXfs;
        } else if (section == Fonts) {
            if (name == QLatin1String("font")) {
                // The first font is the book's default font.
                font = fonts.empty() ? m_book->fontAt(0) : m_book->appendFont();
                fonts.push_back(font);
            } else if (!font) {
                continue;
            } else if (name == QLatin1String("b")) {
                font->setBold(isTrue(a.value(QLatin1String("val"))));
            } else if (name == QLatin1String("i")) {
                font->setItalic(isTrue(a.value(QLatin1String("val"))));
            } else if (name == QLatin1String("strike")) {
                font->setStrikeOut(isTrue(a.value(QLatin1String("val"))));
            } else if (name == QLatin1String("u")) {
                const QStringRef val = a.value(QLatin1String("val"));
                font->setUnderline(val == QLatin1String("none")     ? UNDERLINE_NONE
                                   : val.startsWith(QLatin1String("double")) ? UNDERLINE_DOUBLE
                                                                             : UNDERLINE_SINGLE);
            } else if (name == QLatin1String("sz")) {
                font->setSize(qRound(a.value(QLatin1String("val")).toDouble()));
            } else if (name == QLatin1String("color")) {
                font->setColor(parseColor(a));
            } else if (name == QLatin1String("name")) {
                font->setName(a.value(QLatin1String("val")).toString().toStdWString().c_str());
            }
        } else if (section == Fills) {
            if (name == QLatin1String("fill")) {
                fills.push_back({FILLPATTERN_NONE, COLOR_NONE});
            } else if (fills.empty()) {
                continue;
            } else if (name == QLatin1String("patternFill")) {
                fills.back().pattern = a.value(QLatin1String("patternType")) == QLatin1String("solid")
                                           ? FILLPATTERN_SOLID
                                           : FILLPATTERN_NONE;
            } else if (name == QLatin1String("fgColor")) {
                fills.back().color = parseColor(a);
            }
        } else if (section == CellXfs) {
            if (name == QLatin1String("xf")) {
                const int fontId = a.value(QLatin1String("fontId")).toInt();
                XlFont *xfFont = fontId >= 0 && fontId < int(fonts.size()) ? fonts[size_t(fontId)] : m_book->fontAt(0);
                format = xfCount == 0 ? m_book->formatAt(0) : m_book->appendFormat(xfFont);
                format->setFont(xfFont);
                ++xfCount;
                format->setNumFormat(a.value(QLatin1String("numFmtId")).toInt());
                const int fillId = a.value(QLatin1String("fillId")).toInt();
                if (fillId >= 0 && fillId < int(fills.size())) {
                    format->setFillPattern(fills[size_t(fillId)].pattern);
                    format->setPatternForegroundColor(fills[size_t(fillId)].color);
                }
            } else if (format && name == QLatin1String("alignment")) {
                static const char *const horizontal[] = {"general", "left", "center", "right", "fill",
                                                         "justify", "centerContinuous", "distributed"};
                static const char *const vertical[] = {"top", "center", "bottom", "justify", "distributed"};
                const QStringRef h = a.value(QLatin1String("horizontal"));
                for (int i = 0; i < 8; ++i) {
                    if (h == QLatin1String(horizontal[i]))
                        format->setAlignH(AlignH(i));
                }
                const QStringRef v = a.value(QLatin1String("vertical"));
                for (int i = 0; i < 5; ++i) {
                    if (v == QLatin1String(vertical[i]))
                        format->setAlignV(AlignV(i));
                }
                format->setWrap(flag(a, "wrapText"));
            }
        }
    }
    return !failed(xml, part);
}

bool Reader::readSheet(const QString &part, XlSheet *sheet)
{
    bool ok = false;
    const QHash<QString, Relationship> rels = relationships(part, &ok);
    if (!ok)
        return false;
    QByteArray data;
    if (!entry(part, &data))
        return false;
    QXmlStreamReader xml(data);
    const int formatCount = m_book->formatCount();
    int row = -1;
    int col = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("c")) {
            const QXmlStreamAttributes a = xml.attributes();
            int r = row, c = col + 1;
            const QStringRef ref = a.value(QLatin1String("r"));
            if (!ref.isEmpty() && !parseReference(ref, &r, &c)) {
                error = "bad cell reference in " + part.toStdString();
                return false;
            }
            if (r < 0 || c >= XlSheet::kMaxCols) {
                error = "bad cell position in " + part.toStdString();
                return false;
            }
            col = c;
            const QStringRef type = a.value(QLatin1String("t"));
            const int style = a.value(QLatin1String("s")).toInt();
            QString value;
            QString formula;
            bool hasValue = false;
            bool hasFormula = false;
            std::wstring inlineText;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("v")) {
                    value = xml.readElementText();
                    hasValue = true;
                } else if (xml.name() == QLatin1String("f")) {
                    formula = xml.readElementText();
                    hasFormula = !formula.isEmpty();
                } else if (xml.name() == QLatin1String("is")) {
                    inlineText = richText(xml);
                    hasValue = true;
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (xml.hasError())
                break;
            XlCell *cell = sheet->cellForWrite(r, c);
            cell->format = style > 0 && style < formatCount ? m_book->formatAt(style) : m_book->formatAt(0);
            cell->isFormula = hasFormula;
            cell->formula = formula.toStdWString();
            if (!hasValue) {
                cell->type = hasFormula ? CELLTYPE_NUMBER : CELLTYPE_BLANK;
            } else if (type == QLatin1String("s")) {
                const int index = value.toInt();
                cell->type = CELLTYPE_STRING;
                if (index >= 0 && index < int(m_strings.size()))
                    cell->text = m_strings[size_t(index)];
            } else if (type == QLatin1String("inlineStr")) {
                cell->type = CELLTYPE_STRING;
                cell->text = inlineText;
            } else if (type == QLatin1String("str")) {
                cell->type = CELLTYPE_STRING;
                cell->text = value.toStdWString();
            } else if (type == QLatin1String("b")) {
                cell->type = CELLTYPE_BOOLEAN;
                cell->boolean = value.trimmed() == QLatin1String("1");
            } else if (type == QLatin1String("e")) {
                cell->type = CELLTYPE_ERROR;
                cell->text = value.toStdWString();
            } else if (type == QLatin1String("d")) {
                const QDateTime when = QDateTime::fromString(value, Qt::ISODate);
                cell->type = CELLTYPE_NUMBER;
                cell->number = xlvalues::packSerial(when.date().year(), when.date().month(), when.date().day(),
                                                    when.time().hour(), when.time().minute(), when.time().second(),
                                                    m_book->date1904());
            } else {
                cell->type = CELLTYPE_NUMBER;
                cell->number = value.toDouble();
            }
        } else if (name == QLatin1String("row")) {
            const QXmlStreamAttributes a = xml.attributes();
            const int r = a.value(QLatin1String("r")).toInt();
            row = r >= 1 && r <= XlSheet::kMaxRows ? r - 1 : row + 1;
            col = -1;
            const QStringRef height = a.value(QLatin1String("ht"));
            const bool hidden = flag(a, "hidden");
            if (!height.isEmpty() || hidden)
                sheet->setRow(row, height.isEmpty() ? -1 : height.toDouble(), nullptr, hidden);
        } else if (name == QLatin1String("col")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QStringRef width = a.value(QLatin1String("width"));
            sheet->setCol(a.value(QLatin1String("min")).toInt() - 1,
                          qMin(a.value(QLatin1String("max")).toInt(), XlSheet::kMaxCols) - 1,
                          width.isEmpty() ? -1 : width.toDouble(), nullptr, flag(a, "hidden"));
        } else if (name == QLatin1String("sheetFormatPr")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QStringRef height = a.value(QLatin1String("defaultRowHeight"));
            if (!height.isEmpty())
                sheet->setDefaultRowHeight(height.toDouble());
            const QStringRef width = a.value(QLatin1String("defaultColWidth"));
            if (!width.isEmpty())
                sheet->setDefaultColWidth(width.toDouble());
        } else if (name == QLatin1String("mergeCell")) {
            const QStringList ends = xml.attributes().value(QLatin1String("ref")).toString().split(QLatin1Char(':'));
            int r1, c1, r2, c2;
            if (ends.size() == 2 && parseReference(QStringRef(&ends[0]), &r1, &c1)
                && parseReference(QStringRef(&ends[1]), &r2, &c2))
                sheet->setMerge(qMin(r1, r2), qMax(r1, r2), qMin(c1, c2), qMax(c1, c2));
        }
    }
    if (failed(xml, part))
        return false;
    if (const Relationship *comments = findByType(rels, "/comments")) {
        if (hasEntry(comments->target) && !readComments(comments->target, sheet))
            return false;
    }
    return true;
}

bool Reader::readComments(const QString &part, XlSheet *sheet)
{
    QByteArray data;
    if (!entry(part, &data))
        return false;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("comment")) {
            int r, c;
            const bool placed = parseReference(xml.attributes().value(QLatin1String("ref")), &r, &c);
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("text") && placed)
                    sheet->setComment(r, c, richText(xml));
                else
                    xml.skipCurrentElement();
            }
        }
    }
    return !failed(xml, part);
}

} // namespace

bool XlsxReader::read(const QString &fileName, XlBook *book, std::string *error)
{
    Reader reader(fileName, book);
    const bool ok = reader.read();
    if (!ok && error)
        *error = reader.error;
    return ok;
}

} // namespace libxl
