import QtQuick
import Zeva

Item {
    id: root

    required property LudusView view

    Banner {
        source: "banner_ludus"
    }
    BannerRow {
        tabs: [root.view.findBttn, root.view.createBttn, root.view.ludusBttn, root.view.tribuneBttn, root.view.othersBttn]
    }
    // The panels leave the tabs free, and lie over them so that their dialogs cover all.
    Repeater {
        model: [root.view.findView, root.view.createView, root.view.ludusView, root.view.newsView]

        FormHost {
            required property var modelData

            height: root.height
            view: modelData
            visible: view?.visible ?? false
            width: root.width
        }
    }
}
