/*
 * Acts out advert services with pages on the shared practice sheet. Requests return first and do
 * their work through later(), which asks for the page and then emits the signals for its
 * appearance. The signals for its end hang on the page's Close choice, so they wait for the
 * player.
 */
#include "platform/desktop/PracticeAdverts.h"

namespace {

constexpr auto advertTime = 3s;
constexpr auto videoTime = 5s;

PracticeSheet::Page advert(std::function<void()> onClosed)
{
    // The sheet takes no choice while the page plays, so the button reads "Close in 3", "Close in
    // 2" and "Close in 1" before onClosed can run.
    return {.service = "Advert",
            .picture = "practice_advert",
            .title = "Gaius's Finest Fish Sauce",
            .text = "Three months in the sun, and you can tell from across the street.",
            .footnote = "This is a practice advert: nothing is for sale.",
            .choices = {{"Close", std::move(onClosed)}},
            .playTime = advertTime};
}

class PracticePlacement : public StandIn<Placement>
{
public:
    PracticePlacement(PracticeSheet &sheet, bool isWall)
        : StandIn(sheet)
        , m_isWall(isWall)
    {
    }

    bool isContentAvailable() const override { return true; }

    void requestContent() override
    {
        later([this] {
            emit requestSucceeded();
            emit contentReady();
        });
    }

    void showContent() override
    {
        // The wall has no play time and can be closed at once, so only the video reports a start.
        later([this] {
            ask(m_isWall ? wall() : video());
            emit contentShown();
            if (!m_isWall)
                emit platform().offerNetwork->videoStarted();
        });
    }

private:
    PracticeSheet::Choice close()
    {
        return {"Close", [this] { emit contentDismissed(); }};
    }

    PracticeSheet::Page wall()
    {
        return {.service = "Offer wall",
                .title = "No offers today",
                .text = "On a phone, sponsors list their offers here, and pay tokens for each one "
                        "that you complete.",
                .footnote = "This is a practice wall: it has no sponsors.",
                .choices = {close()}};
    }

    PracticeSheet::Page video()
    {
        // Close is refused for the five seconds of play, so contentDismissed never comes before
        // videoCompleted.
        return {.service = "Rewarded video",
                .picture = "practice_video",
                .title = "A Day at the Races",
                .text = "Seven laps, four teams and no horses. Watch to the end for your reward.",
                .footnote = "This is a practice video: nothing is for sale.",
                .choices = {close()},
                .playTime = videoTime,
                .onPlayed = [] { emit platform().offerNetwork->videoCompleted(); }};
    }

    bool m_isWall;
};

} // namespace

void PracticeInterstitials::show(const QString &, const QString &)
{
    later([this] {
        emit received();
        ask(advert([this] { emit screenDismissed(); }));
        emit screenPresented();
    });
}

void PracticeAltInterstitials::show()
{
    static const QString location = "Default";
    later([this] {
        // Listeners hear closed before dismissed, both with the location that displayed carried.
        ask(advert([this] {
            emit closed(location);
            emit dismissed(location);
        }));
        emit displayed(location);
    });
}

std::unique_ptr<Placement> PracticeOfferNetwork::makePlacement(const QString &name)
{
    // Only this exact name makes a wall; any other makes a rewarded video. The caller owns the
    // placement, and once it is destroyed the sheet skips its callbacks.
    return std::make_unique<PracticePlacement>(sheet(), name == u"Token Wall");
}
