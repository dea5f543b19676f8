/*
 * Lists the questions held by the model, after asking the server when updateFaqs() calls for it.
 * The reply is cached in the model first, because loadFaqs() reads from there on both paths.
 */
#include "com/views/hud/FaqView.h"
#include "com/models/Rows.h"

#include "com/views/hud/FaqLayout.h"
#include "com/views/kit/ListParts.h"

void FaqView::creationComplete()
{
    if (!m.updateFaqs()) {
        loadFaqs();
        return;
    }
    CN.once(this, &FaqView::onNode);
    CN.sendCall(remote::loadFAQs);
}

void FaqView::notiTggl()
{
    m.setAllowNotifications(!m.allowNotifications);
    m.saveGameData("zevanotifications", m.allowNotifications ? "1" : "0");
}

void FaqView::onNode(const CallResult &reply)
{
    m.cache(Model::Block::Faqs, reply);
    loadFaqs();
}

void FaqView::loadFaqs()
{
    moduleLayout.clear();
    for (const FaqRecord &faq : rowsOf<FaqRecord>(m.faqsObj())) {
        // A record without an answer gets no row.
        if (!faq.desc.isEmpty())
            moduleLayout.add<FaqLayout>(faq);
    }
    moduleLayout.add<StubBlock>();
}

#include "moc_FaqView.cpp"
