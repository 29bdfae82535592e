#pragma once

#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNProjectModel.h"
#include "VYNTestProject.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace delegatetest {

// A project made from the template and its model, as the project objects open it.
class ProjectFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_project.isValid());
        m_model.reset(CreateDBModel(m_project.path(), false, QString(), QString()));
        ASSERT_TRUE(m_model);
    }

    IVYNTable *table(const char *name) { return m_model->findTable(QString::fromLatin1(name)); }

    vyntest::VYNTestProject m_project;
    std::unique_ptr<IVYNSQLiteModel> m_model;
};

} // namespace delegatetest
