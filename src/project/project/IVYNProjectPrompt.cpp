#include "IVYNProjectPrompt.h"

#include "VYNProjectMessagePrompt.h"

namespace {

IVYNProjectPrompt *s_installed = nullptr;

} // namespace

IVYNProjectPrompt::~IVYNProjectPrompt() = default;

IVYNProjectPrompt *IVYNProjectPrompt::current()
{
    static VYNProjectMessagePrompt messageBoxes;
    return s_installed ? s_installed : &messageBoxes;
}

void IVYNProjectPrompt::install(IVYNProjectPrompt *prompt)
{
    s_installed = prompt;
}
