/*
 * Runs a queue whose front is the page on show. Asking adds to the back, a repeating timer counts
 * the front page's play time down, and a choice removes that page and brings up the next. The QML
 * layout is built once, when there is both a stage and a page.
 */
#include "platform/desktop/PracticeSheet.h"

#include <QQmlComponent>
#include <QQmlEngine>

PracticeSheet::PracticeSheet()
{
    hasPicture.setBinding([this] { return !picture->isEmpty(); });
    firstStandsOut.setBinding([this] { return !playing; });
}

void PracticeSheet::showOn(QQuickItem &stage)
{
    m_stage = &stage;
    buildLayout();
}

void PracticeSheet::ask(QObject *asker, Page page)
{
    m_requests.push_back({asker, std::move(page)});
    if (m_requests.size() == 1)
        showNext();
}

void PracticeSheet::choose(int index)
{
    if (!visible || playing)
        return;
    // Leaves the queue before its outcome runs, so a page that the outcome asks for lines up
    // behind those already waiting, or shows at once if there are none.
    const Request answered = std::move(m_requests.front());
    m_requests.pop_front();
    showNext();
    // An index out of range gives an empty choice: the page still goes, but nothing runs.
    if (const Choice choice = answered.page.choices.value(index); answered.asker && choice.outcome)
        choice.outcome();
}

void PracticeSheet::showNext()
{
    visible = !m_requests.empty();
    if (!visible)
        return;
    const Page &page = m_requests.front().page;
    service = page.service;
    picture = page.picture;
    title = page.title;
    text = page.text;
    footnote = page.footnote;
    m_timeLeft = page.playTime;
    showTimeLeft();
    if (playing)
        m_playback.start();
    buildLayout();
}

void PracticeSheet::play()
{
    m_timeLeft -= displayFrame;
    showTimeLeft();
    if (playing)
        return;
    m_playback.stop();
    if (const Request &request = m_requests.front(); request.asker && request.page.onPlayed)
        request.page.onPlayed();
}

void PracticeSheet::showTimeLeft()
{
    const Page &page = m_requests.front().page;
    playing = m_timeLeft > 0ms;
    // With 2 of 5 seconds left this is 1 - 2/5 = 0.6. A page without play time is never playing,
    // so nothing is divided by zero.
    progress = playing ? 1 - std::chrono::duration<double>(m_timeLeft) / page.playTime : 1;

    // Rounded up, so 2.1 seconds read as 3, and 0 never shows during play.
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(m_timeLeft).count();
    QStringList shown;
    for (const Choice &choice : page.choices)
        shown.append(playing ? choice.label + " in " + QString::number(seconds) : choice.label);
    labels = shown;
}

void PracticeSheet::buildLayout()
{
    if (m_layout || !m_stage || !visible)
        return;
    QQmlComponent form(qmlEngine(m_stage), QUrl("qrc:/Zeva/PracticeSheetForm.qml"));
    m_layout = qobject_cast<QQuickItem *>(form.createWithInitialProperties(
        {{"view", QVariant::fromValue(this)}, {"parent", QVariant::fromValue(m_stage.get())}}));
    if (!m_layout)
        qFatal("%s", qPrintable(form.errorString()));
    m_layout->setParent(m_stage);
}

#include "moc_PracticeSheet.cpp"
