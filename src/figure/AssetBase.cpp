/*
 * Gives out pictures by name and puts crests together from two of them. getBitmap() goes through
 * the shared pictures of Art and getBitmap2() has one drawn afresh, while getCrest() paints two
 * shared pictures onto a canvas of its own.
 */
#include "figure/AssetBase.h"

#include "platform/Trace.h"
#include "ui/Art.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThreadPool>

// The post routine runs as the application object is destroyed and holds it up until the pool is
// idle, so no drawing is cut off midway.
void AssetBase::init()
{
    // Nothing waits for these, so the pool draws them while the game starts. Whoever asks for
    // one meanwhile waits for it rather than drawing it again.
    qAddPostRoutine([] { QThreadPool::globalInstance()->waitForDone(); });
    QThreadPool::globalInstance()->start([] {
        const QImage item = getBitmap("copperBandedSplintmail_C");
        const QImage crest = getCrest("chainframe|gold-pile");
        trace("AssetBase initialized, test getBitmap('copperBandedSplintmail_C') :: "
              + QDebug::toString(item) + ' ' + QDebug::toString(crest));
    });
}

QString AssetBase::baseName(const QString &pictureFile)
{
    return pictureFile.section('.', 0, 0);
}

QImage AssetBase::getBitmap(const QString &name, QSize size)
{
    trace("[AssetBase.getBitmapData( \"" + name + "\" )]");
    return Art::image(name, size);
}

QImage AssetBase::getBitmap2(const QString &name, QSize size)
{
    return Art::draw(name, size);
}

QImage AssetBase::getCrest(const QString &crest, QSize size)
{
    QImage canvas = Art::blank(size);
    // "chainframe|gold-pile" becomes "chainframe" and "gold_pile", which name BG_chainframe and
    // FG_gold_pile. Any other number of parts returns the blank canvas.
    const QStringList parts = QString(crest).replace('-', '_').split('|');
    if (parts.size() != 2) {
        trace("ERROR - not enough parameters - use '|' delimitation, eg: 'chainframe|gold-pile'");
        return canvas;
    }
    QPainter painter(&canvas);
    painter.drawImage(0, 0, getBitmap("BG_" + parts[0], size));
    painter.drawImage(0, 0, getBitmap("FG_" + parts[1], size));
    // Ends the painting before the canvas is handed back, so no painter is still active on it.
    painter.end();
    return canvas;
}
