#include "OstrelDefaultItemDelegateFactory.h"

OstrelDefaultItemDelegateFactory::OstrelDefaultItemDelegateFactory()
    : QObject(nullptr)
{
}

OstrelDefaultItemDelegateFactory::~OstrelDefaultItemDelegateFactory() = default;
