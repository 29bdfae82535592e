#pragma once

#include "delegatetesthelpers.h"

#include <QStringList>

namespace calctest {

// A project whose registry also installs the calculated fields, as an opened project's does.
class CalculatedProjectFixture : public delegatetest::ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_delegates.reset(CreateProjectDelegates(m_model.get(), QString(), false, true));
        ASSERT_TRUE(m_delegates);
    }

    void TearDown() override { m_delegates.reset(); }

    std::unique_ptr<IVYNProjectDelegates> m_delegates;
};

// The letters of the fifteen columns of the manual quantity pane.
inline QStringList sheetLetters()
{
    QStringList letters;
    for (char c = 'A'; c <= 'O'; ++c)
        letters.append(QString(QLatin1Char(c)));
    return letters;
}

// The nine captions the manual quantity pane gives a new sheet.
inline QStringList sheetCaptions()
{
    return {"Description", "Times", "No.", "Length", "Width", "Height", "Factor", "Quantity", "Remark"};
}

} // namespace calctest
