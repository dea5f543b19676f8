#pragma once

#include "platform/Platform.h"
#include "platform/desktop/PracticeSheet.h"

/// What the stand-ins for a phone's services share.
template <class PhoneService>
class StandIn : public PhoneService
{
public:
    explicit StandIn(PracticeSheet &sheet)
        : m_sheet(sheet)
    {
    }

    bool isSupported() const override { return true; }

protected:
    /// A real service never answers from inside the request, and its callers count on that.
    void later(const std::function<void()> &answer) { platform().clock->after(0ms, this, answer); }
    void ask(const PracticeSheet::Page &page) { m_sheet.ask(this, page); }
    PracticeSheet &sheet() const { return m_sheet; }

private:
    PracticeSheet &m_sheet;
};
