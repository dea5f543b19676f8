#pragma once

#include "com/models/Model.h"
#include "com/models/ShellRecords.h"

class ZEVA;

/// Compares by numeric components, so 3.0 is newer than 2.17.0. False for what is no version.
bool isNewerThanApp(const QString &version);

/// Acts on the server's settings.
class ServerSettings : public QObject
{
public:
    explicit ServerSettings(ZEVA &app);

    /// Takes over the prices, switches and texts of the reply.
    void apply(const ServerSettingsRecord &settings);
    /// What follows the first screen, from the rating prompt to the season's winners.
    void followUp(const ServerSettingsRecord &settings);

private:
    void connectOfferNetwork(const QString &offerTokens);
    void countSale(const ServerSettingsRecord &settings);
    void checkRatingPrompt();
    void reportDevice();
    void checkRequiredVersion(const ServerSettingsRecord &settings);
    void setUpFacebook();

    ZEVA &m_app;
    Model &m = Model::instance();
};
