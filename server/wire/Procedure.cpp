/*
 * Converts the untyped arguments of a request into the parameters of a handler, and gathers the
 * features' procedures into one list. Procedure::run calls argument once per parameter, from left
 * to right, and calls the handler only after all the conversions have succeeded. The
 * specialisations build on exactly, which raises BadRequest on a type mismatch.
 */
#include "server/wire/Procedure.h"

#include "server/features/Growth.h"

namespace server {
namespace {

template <class T>
T exactly(const QVariant &value)
{
    // QVariant::value would convert between types or fall back to a default value, so the type is
    // compared first. The text "5" is therefore no number here, and an invalid variant matches
    // nothing.
    if (value.metaType() != QMetaType::fromType<T>())
        throw BadRequest("An argument is of the wrong type.");
    return value.value<T>();
}

} // namespace

template <>
QString argument<QString>(Call &, const QVariant &value)
{
    return exactly<QString>(value);
}

template <>
QStringList argument<QStringList>(Call &, const QVariant &value)
{
    return exactly<QStringList>(value);
}

template <>
bool argument<bool>(Call &, const QVariant &value)
{
    return exactly<bool>(value);
}

template <>
double argument<double>(Call &, const QVariant &value)
{
    // Whole numbers are widened, since exactly would accept nothing but a double.
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        return value.toDouble();
    return exactly<double>(value);
}

template <>
Amount argument<Amount>(Call &call, const QVariant &value)
{
    // A wrong type raises BadRequest inside argument<double>, whereas a number that wholeAmount
    // cannot turn into an amount goes to refuse.
    const std::optional<Amount> amount = wholeAmount(argument<double>(call, value));
    if (!amount)
        refuse("That is not an amount that can be counted.");
    return *amount;
}

template <>
Gladiator &argument<Gladiator &>(Call &call, const QVariant &value)
{
    const Gladiator *found = call.world.gladiators.find(exactly<QString>(value));
    require(found && !found->rival, "No gladiator of yours fights under that name.");
    // The const lookup comes first, so that edit is reached only for a gladiator that exists and
    // is no rival. settle then runs before the handler gets the reference.
    Gladiator &gladiator = call.world.gladiators.edit(found->name);
    settle(call, gladiator);
    return gladiator;
}

template <>
Ludus &argument<Ludus &>(Call &call, const QVariant &value)
{
    const Ludus *found = call.world.ludi.find(exactly<QString>(value));
    require(found, "There is no ludus of that name.");
    return call.world.ludi.edit(found->name);
}

const Procedures &allProcedures()
{
    // Built once, on the first call, and then shared by reference.
    static const Procedures all = accountProcedures() + taskProcedures() + trainingProcedures()
                                  + duelProcedures() + rankingProcedures() + pitProcedures()
                                  + bountyProcedures() + gearProcedures() + ludusProcedures()
                                  + membershipProcedures() + boardProcedures() + templeProcedures()
                                  + treasureProcedures() + satchelProcedures();
    return all;
}

} // namespace server
