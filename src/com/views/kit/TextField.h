#pragma once

#include "com/views/kit/Component.h"

#include "com/models/rules/Names.h"

/// A field that the player types in.
class TextField : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    using Component::Component;

    FIELD(QString, text)
    /// What the field lets the player type; a key that would take the text out of it does nothing.
    FIELD(QRegularExpression, allowed, ".*")
    FIELD(int, longest, 500)

    /// Takes what a name of that rule may be.
    void holdsName(const rules::NameRule &rule)
    {
        allowed = rules::nameForm();
        longest = int(rule.longest);
    }

    /// Shows `prompt` as the field's text: focusing the field clears it, and leaving the field
    /// empty puts it back. The prompt is the text meanwhile, which the owner sends as it would
    /// any other.
    void promptWith(const QString &prompt)
    {
        if (std::exchange(m_prompt, prompt).isEmpty())
            connect(this, &TextField::focusChanged, this, &TextField::showPrompt);
        text = prompt;
    }

    /// The player has changed the text.
    Q_INVOKABLE void edit(const QString &typed)
    {
        text = typed;
        emit edited();
    }

signals:
    void edited();
    /// The player pressed Enter.
    void accepted();
    void focusChanged(bool hasFocus);

private:
    void showPrompt(bool hasFocus)
    {
        if (hasFocus && *text == m_prompt)
            text = QString();
        else if (!hasFocus && text->isEmpty())
            text = m_prompt;
    }

    QString m_prompt;
};
