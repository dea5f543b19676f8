#pragma once

#include "server/wire/Call.h"

// The tribune, the ludus boards and the chat. Posts get their id and time here.
namespace server {

inline const QString gameSender = "Admin";
inline const QString hiddenSender = "Someone";

void notify(Call &call, Gladiator &gladiator, Post post);
void announce(Call &call, Ludus &ludus, Post post);
void say(Call &call, const QString &sender, const QString &html);

} // namespace server
