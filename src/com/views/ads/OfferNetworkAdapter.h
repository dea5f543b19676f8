#pragma once

#include "com/models/Model.h"
#include "com/utils/Hold.h"
#include "platform/Advertising.h"

/// A screen's way to the offer network: its wall of offers, and its rewarded video. While either
/// is up, the adapter keeps its screen alive.
class OfferNetworkAdapter : public EventDispatcher
{
public:
    explicit OfferNetworkAdapter(QObject *owner);

    /// Each gives the network's error, if there was one, for the caller to log.
    std::optional<QString> showTheatre();
    std::optional<QString> showWall();

    /// Plays the video when the satchel picker asks for one, and tells the picker when it has
    /// ended.
    void serveSatchels();

private:
    Placement *makePlacement(const QString &name);
    void renewTheatre();
    std::optional<QString> handOverScreen(const std::function<void()> &start);
    void takeScreenBack();
    void onRequestSucceeded(const Placement &placement);
    void onContentDismissed(const Placement &placement);
    void reward();

    Model &m = Model::instance();
    Placement *m_wall = nullptr;
    Placement *m_theatre = nullptr;
    Hold m_showing{this};
};
