#pragma once

#include "IVYNProjectDelegates.h"
#include "IVYNRecord.h"
#include "IVYNSQLiteModel.h"
#include "IVYNTable.h"
#include "VYNProjectModel.h"
#include "VYNTestProject.h"
#include "vyntestprint.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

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

    // Appends a row with the given field values; the test fails when it is refused.
    IVYNRecordPtr addRow(const char *tableName, std::initializer_list<std::pair<const char *, QVariant>> values,
                         int position = -1)
    {
        IVYNTable *target = table(tableName);
        EXPECT_TRUE(target) << tableName;
        if (!target)
            return IVYNRecordPtr();
        IVYNRecordPtr row = target->newRecord();
        for (const auto &value : values)
            row->setAsVariant(QString::fromLatin1(value.first), value.second);
        EXPECT_TRUE(target->insertRecord(position, row, false)) << tableName;
        return row;
    }

    vyntest::VYNTestProject m_project;
    std::unique_ptr<IVYNSQLiteModel> m_model;
};

// A project with its delegate registry, destroyed before the model.
class RegistryFixture : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_delegates.reset(CreateProjectDelegates(m_model.get(), QString(), false, false));
        ASSERT_TRUE(m_delegates);
    }

    void TearDown() override { m_delegates.reset(); }

    std::unique_ptr<IVYNProjectDelegates> m_delegates;
};

} // namespace delegatetest
