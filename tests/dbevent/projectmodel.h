#pragma once

#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNSQLiteModel.h"
#include "VYNTestProject.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace dbeventtest {

// A copy of the template project database opened in a record model.
class ProjectModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_project.isValid());
        m_model.reset(CreateSQLiteModel(m_project.path(), false, QString(), QString()));
        ASSERT_TRUE(m_model);
    }

    IVYNTable *table(const char *name) { return m_model->findTable(QString::fromLatin1(name)); }

    IVYNRecordPtr addRow(const char *tableName, std::initializer_list<std::pair<const char *, QVariant>> values)
    {
        IVYNTable *target = table(tableName);
        IVYNRecordPtr row = target->newRecord();
        for (const auto &value : values)
            row->setAsVariant(QString::fromLatin1(value.first), value.second);
        EXPECT_TRUE(target->appendRecord(row)) << tableName;
        return row;
    }

    vyntest::VYNTestProject m_project;
    std::unique_ptr<IVYNSQLiteModel> m_model;
};

} // namespace dbeventtest
