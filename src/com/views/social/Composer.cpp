/*
 * Pairs a text field with its post button and emits `posted` with the text, which stays in place
 * until the owner calls clear().
 */
#include "com/views/social/Composer.h"

Composer::Composer(QObject *parent)
    : Component(parent)
{
    clear();
    connect(&commentField, &TextField::edited, this, [this] { bttnPost.enabled = true; });
    connect(&commentField, &TextField::accepted, &bttnPost, &DynamicSQ::tap);
    connect(&bttnPost, &DynamicSQ::tapped, this, [this] { emit posted(commentField.text); });
}

void Composer::clear()
{
    commentField.text = QString();
    bttnPost.enabled = false;
}

#include "moc_Composer.cpp"
