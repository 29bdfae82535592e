#include "VYNSpiltTextUtilsFactory.h"

#include "VYNSplitTextUtils.h"
#include "VYNSplitTextUtils_2610.h"
#include "VYNSplitTextUtils_2672.h"

#include <map>
#include <string>

namespace {

// Made on first use, so they exist before any registration runs.
std::map<std::string, VYNSpiltTextUtilsFactory::Creator> &dynCreateMap()
{
    static std::map<std::string, VYNSpiltTextUtilsFactory::Creator> map;
    return map;
}

std::map<std::string, VYNSplitTextUtilsIntf *> &objMap()
{
    static std::map<std::string, VYNSplitTextUtilsIntf *> map;
    return map;
}

template <typename Splitter>
VYNSplitTextUtilsIntf *create()
{
    return new Splitter;
}

const bool registered = [] {
    VYNSpiltTextUtilsFactory::RegisterClassW("VYNSplitTextUtils", &create<VYNSplitTextUtils>);
    VYNSpiltTextUtilsFactory::RegisterClassW("VYNSplitTextUtils_2610", &create<VYNSplitTextUtils_2610>);
    VYNSpiltTextUtilsFactory::RegisterClassW("VYNSplitTextUtils_2672", &create<VYNSplitTextUtils_2672>);
    return true;
}();

} // namespace

void VYNSpiltTextUtilsFactory::RegisterClassW(const char *className, Creator creator)
{
    dynCreateMap()[className] = creator;
}

VYNSplitTextUtilsIntf *VYNSpiltTextUtilsFactory::getOrCreateSpiltTextObject(QString name)
{
    QString key = QStringLiteral("VYNSplitTextUtils");
    if (!name.isEmpty())
        key += QLatin1Char('_') + name;
    const std::string narrow = key.toStdString();
    auto found = objMap().find(narrow);
    if (found != objMap().end())
        return found->second;
    auto creator = dynCreateMap().find(narrow);
    if (creator == dynCreateMap().end())
        return nullptr;
    VYNSplitTextUtilsIntf *splitter = creator->second();
    objMap()[narrow] = splitter;
    return splitter;
}
