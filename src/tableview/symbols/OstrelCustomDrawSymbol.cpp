#include "OstrelCustomDrawSymbol.h"

OstrelCustomDrawSymbol::OstrelCustomDrawSymbol(QObject *)
{
}

OstrelCustomDrawSymbol::~OstrelCustomDrawSymbol() = default;
