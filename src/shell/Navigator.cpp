#include "shell/Navigator.h"

#include "com/utils/Hold.h"
#include "platform/Trace.h"

void Navigator::push(const ScreenEntry &entry)
{
    shown = nullptr;
    if (m_active) {
        dismiss(m_active, Gone::ForGood);
        retire(m_active);
    }
    m_active = entry.make(this);
    m_active->creationComplete();
    // Last, so that the layout is built from the finished state.
    shown = m_active;
    trace(QString("Showing ") + entry.type->className());
}

#include "moc_Navigator.cpp"
