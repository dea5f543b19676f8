#pragma once

#include "platform/desktop/StandIn.h"

class PracticeSharing : public StandIn<SocialSharing>
{
public:
    using StandIn::StandIn;

    bool isFacebookSupported() const override { return true; }
    bool isTextMessageSupported() const override { return true; }
    void initFacebook(const QString &) override {}
    void showFacebookShare(const Share &share) override;
    void showTextMessage(const QString &text, const QString &link) override;
};

/// Makes up a player at the first login, and keeps that player in the local store.
class PracticeGameCenter : public StandIn<GameCenter>
{
public:
    using StandIn::StandIn;

    bool isAvailable() const override { return true; }
    void authenticate() override;
    QString localPlayerId() const override { return m_playerId; }
    void loadPlayers(const QStringList &ids) override;

private:
    QString m_playerId;
};

/// Asks once there have been enough launches and days, and again only if it was put off.
class PracticeRatingPrompt : public StandIn<RatingPrompt>
{
public:
    using StandIn::StandIn;

    void create(const Setup &setup) override { m_setup = setup; }
    void applicationLaunched() override;

private:
    Setup m_setup;
};
