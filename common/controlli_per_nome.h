#pragma once
// The controls that the main window and the shared routines find by name on every calculation
// window (FinestraCalcolo::Cls, NascondiVisteRisultati, the zoom, the report commands): the
// drawing canvas Picture1 with its scroll bars, and the report box RTBox with its rulers PicTop
// and PicLef.
//
// A window takes them as a base, so that they are members of its own (w.Picture1), and makes
// them with a member CreaControlliPerNome declared where they stand among its controls: a base is
// built before every member, and the controls' order of making is the window's z-order and tab
// order. They are made when that member is, and go when it goes; nothing may use them before.
#include <memory>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

class ControlliPerNome {
public:
    ControlliPerNome(const ControlliPerNome&) = delete;
    ControlliPerNome& operator=(const ControlliPerNome&) = delete;

    // Each stands alone in its union, so that the base holds the room and no control until
    // CreaControlliPerNome makes it.
    union { platform::PictureBox Picture1; };
    union { platform::HScrollBar HScroll1; };
    union { platform::VScrollBar VScroll1; };
    union { platform::RichTextBox RTBox; };
    union { platform::PictureBox PicTop; };
    union { platform::PictureBox PicLef; };

protected:
    ControlliPerNome() {}
    ~ControlliPerNome() {}

private:
    friend class CreaControlliPerNome;
};

class CreaControlliPerNome {
public:
    // `finestra`: the window, which derives from ControlliPerNome and is the form they sit on.
    template <class Finestra>
    explicit CreaControlliPerNome(Finestra& finestra)
        : CreaControlliPerNome(static_cast<ControlliPerNome&>(finestra), static_cast<platform::Form&>(finestra)) {}
    CreaControlliPerNome(const CreaControlliPerNome&) = delete;
    CreaControlliPerNome& operator=(const CreaControlliPerNome&) = delete;
    ~CreaControlliPerNome() { disfa(6); }

private:
    CreaControlliPerNome(ControlliPerNome& c, platform::Form& f) : c_(c) {
        // In the order they were always made; those made go again if one cannot be.
        int fatti = 0;
        const auto fai = [&f, &fatti](auto* controllo, const char* nome) {
            std::construct_at(controllo, f, nome);
            ++fatti;
        };
        try {
            fai(&c_.Picture1, "Picture1");
            fai(&c_.HScroll1, "HScroll1");
            fai(&c_.VScroll1, "VScroll1");
            fai(&c_.RTBox, "RTBox");
            fai(&c_.PicTop, "PicTop");
            fai(&c_.PicLef, "PicLef");
        } catch (...) {
            disfa(fatti);
            throw;
        }
    }
    // The first `fatti` of them, the last made first.
    void disfa(int fatti) {
        if (fatti > 5) std::destroy_at(&c_.PicLef);
        if (fatti > 4) std::destroy_at(&c_.PicTop);
        if (fatti > 3) std::destroy_at(&c_.RTBox);
        if (fatti > 2) std::destroy_at(&c_.VScroll1);
        if (fatti > 1) std::destroy_at(&c_.HScroll1);
        if (fatti > 0) std::destroy_at(&c_.Picture1);
    }

    ControlliPerNome& c_;
};

}  // namespace dunor
