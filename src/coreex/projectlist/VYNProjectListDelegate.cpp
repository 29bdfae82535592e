#include "VYNProjectListDelegate.h"

#include "VYNProjListNormalModel.h"
#include "VYNProjectGroupInfo.h"
#include "VYNProjectInfo.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

const QColor kHeadingColour(91, 91, 91);
const QColor kCountColour(102, 102, 102);

QString keyOf(const QModelIndex &index)
{
    return index.model()->headerData(index.column(), Qt::Horizontal, Qt::EditRole).toString();
}

int baselineOffset(const QFontMetrics &metrics, const QString &text)
{
    const int h = metrics.boundingRect(text).height();
    return h / 2 - h % 2;
}

} // namespace

VYNProjectListDelegate::VYNProjectListDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QWidget *VYNProjectListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (!editor)
        return nullptr;
    if (auto *model = qobject_cast<VYNProjListNormalModel *>(const_cast<QAbstractItemModel *>(index.model())))
        model->setEditorWidget(editor);
    editor->setObjectName(QStringLiteral("ProjectGroupLineEdit"));
    editor->setStyleSheet(QStringLiteral(
        "QLineEdit{ margin-left:30px;margin-top:2px;padding-left:2px;border:1px solid rgb(5,122,254);"
        "line-height:30px;selection-color: rgb(102,102,102);selection-background-color: rgb(170,210,253); }"));
    return editor;
}

void VYNProjectListDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    QStyledItemDelegate::destroyEditor(editor, index);
    if (auto *model = qobject_cast<VYNProjListNormalModel *>(const_cast<QAbstractItemModel *>(index.model())))
        model->setEditorWidget(nullptr);
}

void VYNProjectListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QStyleOptionViewItem copy(option);
    copy.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, copy, index);
    paintGridLines(painter, copy, index);
    paintNameCell(painter, copy, index);
    paintBidStatus(painter, option, index);
}

void VYNProjectListDelegate::paintGridLines(QPainter *painter, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    if (!qobject_cast<const VYNProjectListModelBase *>(index.model()))
        return;
    if (!index.data(VYNProjectListModelBase::RowLineRole).toBool())
        return;
    const QRect rect = option.rect;
    painter->save();
    painter->setPen(QColor(222, 226, 229));
    if (auto *model = qobject_cast<const VYNProjListNormalModel *>(index.model())) {
        const int lastColumn = model->columnCount() - 1;
        if (index.column() == 0)
            painter->drawLine(rect.topLeft(), rect.bottomLeft());
        if (lastColumn != 0 && index.column() == lastColumn)
            painter->drawLine(rect.topRight(), rect.bottomRight());
        bool top = index.row() == 0;
        if (!top) {
            VYNProjectItemInfo *above = model->itemAt(model->index(index.row() - 1, index.column()));
            top = above && above->getProjectItemInfoType() == VYNProjectItemInfo::SpacerItemType;
        }
        if (top)
            painter->drawLine(rect.topLeft(), rect.topRight());
    }
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}

void VYNProjectListDelegate::paintNameCell(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    auto *base = qobject_cast<const VYNProjectListModelBase *>(index.model());
    if (!base || keyOf(index).compare(QStringLiteral("Status/Name"), Qt::CaseInsensitive) != 0)
        return;
    auto *grouped = qobject_cast<const VYNProjListNormalModel *>(base);
    VYNProjectItemInfo *item = grouped ? grouped->itemAt(index) : nullptr;
    const bool isGroup = item && item->getProjectItemInfoType() == VYNProjectItemInfo::GroupItemType;
    const bool isProject = grouped ? (item && item->getProjectItemInfoType() == VYNProjectItemInfo::ProjectItemType)
                                   : base->projectAt(index.row()) != nullptr;
    if (!isGroup && !isProject)
        return;

    const QRect rect = option.rect;
    // The name column is always the first: its x positions count from the viewport's left edge.
    const int left = 0;
    const int cy = rect.center().y();
    const QFont font = qvariant_cast<QFont>(index.data(Qt::FontRole));
    const QFontMetrics metrics(font);
    painter->save();
    painter->setFont(font);
    painter->setPen(kHeadingColour);

    if (isProject) {
        QList<QPixmap> pictures;
        int iconWidth = 0;
        for (const QString &path : index.data(VYNProjectListModelBase::StateIconsRole).toString().split('|')) {
            if (pictures.size() == 2)
                break;
            QPixmap picture(path);
            pictures << picture;
            iconWidth += picture.width() + 8;
        }
        const QString text = index.data(VYNProjectListModelBase::NameRole).toString();
        const int offset = baselineOffset(metrics, text);
        const QString elided = metrics.elidedText(text, Qt::ElideRight, rect.width() - 30 - iconWidth);
        painter->drawText(left + 30, cy + offset, elided);
        int x = left + 30 + metrics.horizontalAdvance(elided);
        for (const QPixmap &picture : pictures) {
            if (!picture.isNull())
                painter->drawPixmap(QRect(x + 8, cy - picture.height() / 2 + 1, picture.width(), picture.height()),
                                    picture);
            x += picture.width() + 8;
        }
        painter->restore();
        return;
    }

    const QString name = index.data(VYNProjectListModelBase::NameRole).toString();
    const QString count = index.data(VYNProjectListModelBase::GroupCountRole).toString();
    const QString joined = name + count;
    const int nameWidth = metrics.horizontalAdvance(name);
    const int offset = baselineOffset(metrics, name);
    const QString elided = metrics.elidedText(joined, Qt::ElideRight, rect.width() - 40);
    QFont countFont = font;
    countFont.setBold(false);
    const QFontMetrics countMetrics(countFont);
    if (elided.contains(name) && elided.contains(count)) {
        painter->drawText(left + 30, cy + offset, name);
        painter->setFont(countFont);
        painter->setPen(kCountColour);
        painter->drawText(left + 30 + nameWidth + 10, cy + offset, count);
    } else {
        const int countWidth = countMetrics.horizontalAdvance(count);
        if (rect.width() - 60 < countWidth) {
            painter->drawText(left + 30, cy + offset, elided);
        } else {
            painter->setFont(countFont);
            painter->setPen(kCountColour);
            painter->drawText(left + rect.width() - countWidth - 10, cy + offset, count);
            painter->setFont(font);
            painter->setPen(kHeadingColour);
            const QString shortName = metrics.elidedText(name, Qt::ElideRight, rect.width() - 30 - countWidth - 20);
            painter->drawText(left + 30, cy + offset, shortName);
        }
    }
    painter->restore();
}

void VYNProjectListDelegate::paintBidStatus(QPainter *painter, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    if (keyOf(index).compare(QStringLiteral("BidStatus"), Qt::CaseInsensitive) != 0)
        return;
    const auto status = index.data(Qt::UserRole).value<QPair<QString, QImage>>();
    const QImage &image = status.second;
    const QRect rect = option.rect;
    const int x = (option.displayAlignment & Qt::AlignLeft) ? rect.left() + 10
                                                              : (rect.left() + rect.right()) / 2 - 42;
    const int y = rect.top() + (rect.height() - image.height()) / 2;
    painter->save();
    painter->drawImage(x, y, image);
    QFont font = option.font;
    font.setFamily(QStringLiteral("Arial"));
    painter->setFont(font);
    const int s = qMax(font.pixelSize(), font.pointSize());
    int t = image.height() + s;
    if (t % 2 == 0)
        t -= 1;
    painter->setPen(QColor(91, 91, 91));
    painter->drawText(x + image.width() + 8, y + t / 2, status.first);
    painter->restore();
}
