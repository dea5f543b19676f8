/*
 * Joins each screen's id to its class, the function that makes it, the alert that may turn a
 * gladiator away, and what happens to the bars. Opening a screen starts from a lookup by id, after
 * which Navigator calls the entry's function with itself as the parent. A class name can also be
 * turned back into an id. A new screen needs a row in the table before its id can be looked up.
 */
#include "shell/Screens.h"

#include "com/views/ads/TheatreView.h"
#include "com/views/arena/ArenaDuelsView.h"
#include "com/views/arena/PitsView.h"
#include "com/views/arena/WantedView.h"
#include "com/views/classic/ArenaView.h"
#include "com/views/classic/ArmoryView.h"
#include "com/views/classic/ArsenalView.h"
#include "com/views/gear/ArmoryCardView.h"
#include "com/views/gear/ArsenalCardView.h"
#include "com/views/hud/ClassSelectionView.h"
#include "com/views/hud/FaqView.h"
#include "com/views/hud/HomeView.h"
#include "com/views/hud/LoadingView.h"
#include "com/views/hud/NameSelectionView.h"
#include "com/views/hud/WelcomeView.h"
#include "com/views/ludus/LudusView.h"
#include "com/views/progress/BathsView.h"
#include "com/views/progress/FollowersView.h"
#include "com/views/progress/GladiatorView.h"
#include "com/views/progress/TaskView.h"
#include "com/views/social/TribuneView.h"
#include "com/views/store/CoffersView.h"
#include "com/views/store/PrayView.h"

namespace {

using Bars = ScreenEntry::Bars;

// Shared by the classic armory and arsenal; their card versions have no gate. The texts are
// literals, so the pointers copied into the entries stay valid throughout.
constexpr ScreenEntry::LevelGate equipmentGate{
    "Don't Be So Quick...",
    "Come back when you have gained the 2nd level, then we will see about getting you equipped."};

// Without a gate argument both of its texts are null, and without one for the bars they are shown.
template <class View>
ScreenEntry entry(ScreenId id, ScreenEntry::LevelGate gate = {}, Bars bars = Bars::Shown)
{
    // The lambda captures nothing, which is what lets it become the plain function pointer in the
    // entry. A view class that lacks Q_OBJECT would hand over its base's meta object here, and its
    // name would then be the base's.
    return {id, &View::staticMetaObject,
            [](QObject *parent) -> Screen * { return new View(parent); }, gate, bars};
}

} // namespace

const QList<ScreenEntry> &screens()
{
    // Made on the first call and kept, so it does not depend on the order in which files are
    // initialised, and references to its entries stay valid. The two selection screens leave the
    // bars as they are, the welcome hides them, and the rest show them.
    static const QList<ScreenEntry> table{
        entry<ArenaDuelsView>(ScreenId::ArenaDuelsView,
                              {"A Little Hasty To Die You Are...",
                               "Come back when you have gained the 3rd level "
                               "maggot, then your blood can feed the sands."}),
        entry<ArenaView>(ScreenId::ArenaView),
        entry<ArmoryCardView>(ScreenId::ArmoryCardView),
        entry<ArmoryView>(ScreenId::ArmoryView, equipmentGate),
        entry<ArsenalCardView>(ScreenId::ArsenalCardView),
        entry<ArsenalView>(ScreenId::ArsenalView, equipmentGate),
        entry<BathsView>(ScreenId::BathsView, {"There Is No Need As Of Yet...",
                                               "Come back when you have gained the 4th level, you "
                                               "must experience pain, before you heal."}),
        entry<ClassSelectionView>(ScreenId::ClassSelectionView, {}, Bars::Unchanged),
        entry<CoffersView>(ScreenId::CoffersView),
        entry<FaqView>(ScreenId::FaqView),
        entry<FollowersView>(ScreenId::FollowersView,
                             {"No One Cares For You...",
                              "Come back when you have gained the 7th level, until then, "
                              "no one is concerned with who you are."}),
        entry<GladiatorView>(ScreenId::GladiatorView,
                             {"You Have More Pressing Concerns...",
                              "Come back when you have gained the 2nd level, then we will train."}),
        entry<HomeView>(ScreenId::HomeView,
                        {"Hasty you are...",
                         "You may visit the Capital once you have trained upon the sands."}),
        entry<LoadingView>(ScreenId::LoadingView),
        entry<LudusView>(ScreenId::LudusView),
        entry<NameSelectionView>(ScreenId::NameSelectionView, {}, Bars::Unchanged),
        entry<PitsView>(ScreenId::PitsView),
        entry<PrayView>(ScreenId::PrayView,
                        {"One Step At A Time...", "Come back when you have gained the 5th level, "
                                                  "only then will the Gods hear your prayers."}),
        entry<TaskView>(ScreenId::TaskView),
        entry<TheatreView>(ScreenId::TheatreView),
        entry<TribuneView>(ScreenId::TribuneView),
        entry<WantedView>(ScreenId::WantedView),
        entry<WelcomeView>(ScreenId::WelcomeView, {}, Bars::Hidden),
    };
    return table;
}

const ScreenEntry &screenEntry(ScreenId id)
{
    // The result is used without a check, so an id that has no row must not be passed.
    return *std::ranges::find(screens(), id, &ScreenEntry::id);
}

// Unlike the lookup by id, this one accepts a name that matches nothing and returns an empty
// result.
std::optional<ScreenId> screenNamed(const QString &className)
{
    for (const ScreenEntry &screen : screens()) {
        // Compares the text exactly, including case: "HomeView" is found and "homeview" is not.
        if (className == screen.type->className())
            return screen.id;
    }
    return {};
}
