#pragma once

#include "platform/Field.h"
#include "ui/clip/Clip.h"

/// The stage of the clip that a screen or a row shows. A ClipView in the layout draws it:
///
///     CHILD(ClipHost, uic)                        ClipView { host: view.uic }
///     uic.show<char_body>().setWidth(260);
class ClipHost : public QObject
{
    Q_OBJECT
    QML_VIEW
public:
    using QObject::QObject;

    /// Makes a clip, and shows it in place of the one before.
    template <class Shown, class... Arguments>
    Shown &show(Arguments &&...arguments)
    {
        return show(std::make_unique<Shown>(std::forward<Arguments>(arguments)...));
    }

    template <class Shown>
    Shown &show(std::unique_ptr<Shown> clip)
    {
        Shown &shown = *clip;
        replace(std::move(clip));
        return shown;
    }

    void clear() { replace(nullptr); }
    /// Null while the host is empty.
    Clip *clip() const { return m_clip.get(); }

signals:
    void changed();

private:
    void replace(std::unique_ptr<Clip> clip);

    std::unique_ptr<Clip> m_clip;
};
