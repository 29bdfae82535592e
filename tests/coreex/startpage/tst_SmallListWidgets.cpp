#include "VYNNofocusDelegate.h"
#include "VYNPngLineEdit.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Paints the list's only item through the delegate with the given states.
QImage paintItem(QStyledItemDelegate &delegate, QListWidget &list, QStyle::State states)
{
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.rect = QRect(0, 0, 120, 24);
    option.state = QStyle::State_Enabled | QStyle::State_Active | states;
    option.showDecorationSelected = true;
    option.widget = &list;
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, list.model()->index(0, 0));
    return image;
}

} // namespace

TEST(NofocusDelegate, AFocusedItemLooksLikeTheSameItemWithoutFocus)
{
    // A style that draws the dotted focus frame, so that leaving it out shows.
    std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(style);
    QListWidget list;
    list.setStyle(style.get());
    list.addItem(QStringLiteral("Item"));
    QStyledItemDelegate plain;
    VYNNofocusDelegate delegate(&list);

    for (QStyle::State selected : {QStyle::State(QStyle::State_None), QStyle::State(QStyle::State_Selected)}) {
        SCOPED_TRACE(int(selected));
        const QStyle::State focus = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        ASSERT_NE(paintItem(plain, list, selected | focus), paintItem(plain, list, selected));
        EXPECT_EQ(paintItem(delegate, list, selected | focus), paintItem(delegate, list, selected));
        EXPECT_EQ(paintItem(delegate, list, selected), paintItem(plain, list, selected));
    }
    EXPECT_NE(paintItem(delegate, list, QStyle::State_Selected), paintItem(delegate, list, QStyle::State_None));
}

TEST(PngLineEdit, IsAFixedGreyBorderedEditWithAPlaceholder)
{
    VYNPngLineEdit edit(QStringLiteral("Search"), 200, 24);
    EXPECT_EQ(edit.minimumSize(), QSize(200, 24));
    EXPECT_EQ(edit.maximumSize(), QSize(200, 24));
    EXPECT_EQ(edit.placeholderText(), QStringLiteral("Search"));
    EXPECT_EQ(edit.styleSheet(), QStringLiteral("QLineEdit{border:1px solid rgb(153,153,153)}"));
    EXPECT_TRUE(edit.findChildren<QLabel *>().isEmpty());
}

TEST(PngLineEdit, LeftPictureKeepsItsAspectAndPushesTheTextRight)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString wide = folder.filePath(QStringLiteral("wide.png"));
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(wide));

    VYNPngLineEdit edit(QString(), 200, 24);
    edit.addLeftLabel(wide);
    const QList<QLabel *> labels = edit.findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 1);
    const QLabel *label = labels.first();
    EXPECT_EQ(label->size(), QSize(24, 24));
    EXPECT_EQ(label->pos(), QPoint(10, 0));
    EXPECT_EQ(label->pixmap(Qt::ReturnByValue).size(), QSize(24, 12));
    EXPECT_EQ(edit.textMargins(), QMargins(24, 1, 1, 1));

    // A second picture goes over the first instead of replacing it.
    edit.addLeftLabel(wide);
    EXPECT_EQ(edit.findChildren<QLabel *>().size(), 2);
}

TEST(PngLineEdit, AMissingPictureLeavesAnEmptyLabel)
{
    VYNPngLineEdit edit(QString(), 100, 30);
    edit.addLeftLabel(QStringLiteral("/nonexistent/picture.png"));
    const QList<QLabel *> labels = edit.findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first()->size(), QSize(30, 30));
    EXPECT_TRUE(labels.first()->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(edit.textMargins(), QMargins(30, 1, 1, 1));
}
