#pragma once

#include "com/models/Model.h"

/// Gives the game state a shape that a test needs and that no reply of the practice server makes,
/// such as a stat that the fixture's gladiator has not earned. Everything else goes through Model's
/// own operations.
class ModelStage
{
public:
    template <class T>
    static void set(ModelField<T> Model::*field, const std::type_identity_t<T> &value)
    {
        Model::assign(Model::instance().*field, value);
    }
    /// Puts a block in the cache and leaves whether its screen fetches it again.
    static void setBlock(Model::Block which, const CallResult &block)
    {
        Model::instance().*Model::cachedOf(which).block = block;
    }
    static void markStale(Model::Block which)
    {
        Model::instance().*Model::cachedOf(which).stale = true;
    }
    static void setSkillPoints(const QString &uid, const QString &points)
    {
        Model::instance().m_currentSkillsTree.insert(uid, points);
    }
    static void setSkillsTree(const QMap<QString, QString> &tree)
    {
        Model::instance().m_currentSkillsTree = tree;
    }
};
