#pragma once
// The materials block of a window: the steel list (Combo1), the concrete list (Combo2), the
// automatic allowable stresses and the derived design boxes (fcd, τRd, fctd, fyd) with the notice
// LB_avvisoCLS for the experimental classes. The module gives its lists, its box numbers, its
// record and the step that moves its boxes into the working materials.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/materials/tabella_materiali.h"
#include "common/stato_modulo.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace dunor {

// The main window's notice LB_avvisoCLS that the chosen concrete class calls for tests.
inline void MostraAvvisoClasseSperimentale(bool visibile) {
    if (Modulo.FinestraPrincipale)
        if (auto* avviso = dynamic_cast<platform::Label*>(Modulo.FinestraPrincipale->find("LB_avvisoCLS")))
            avviso->SetVisible(visibile);
}

// The block's frames on their tab: "Calcestruzzo" and "Acciaio", the captions of the lists where
// the window has them as labels of their own (nullptr where the caption is one of its boxes'),
// and the lists' drop-down style. Where the frames and lists stand is the window's.
inline void PreparaRiquadriMateriali(platform::Frame& cls, platform::Frame& acciaio, platform::Label* voce_cls,
                                     platform::Label* voce_acciaio, platform::ComboBox& combo_acciaio,
                                     platform::ComboBox& combo_cls) {
    cls.SetCaption("Calcestruzzo");
    acciaio.SetCaption("Acciaio");
    if (voce_cls) voce_cls->SetCaption("Classe del calcestruzzo:");
    if (voce_acciaio) voce_acciaio->SetCaption("Tipo di acciaio:");
    for (platform::ComboBox* c : {&combo_acciaio, &combo_cls}) c->SetStyle(platform::vbComboDropdownList);
}

// The boxes of the block, by the module's own numbers.
struct CaselleMateriali {
    int SigmaCAmm;   // first of the automatic allowable stresses, the others follow it
    int SigmaFeAmm;  // steel allowable stress
    int Rck;
    int Fcd, TauRd, Fctd;
    int Fyk, Fyd;
};

// Entries of the steel list: text, TipoAcciaio, allowable stress, Fyk and number of diameters;
// of the concrete list: text and Rck. The record holds TipoAcciaio, ClasseCls and Fyk.
template <class Acciaio, class Classe, class Dati>
struct BloccoMateriali {
    std::span<const Acciaio> acciai;
    std::span<const Classe> classi;
    int prima_classe_sperimentale;
    CaselleMateriali caselle;
    Dati& dati;
    platform::ComboBox& combo_acciaio;
    platform::ComboBox& combo_cls;
    std::function<void(int, double)> scrivi_valore;
    std::function<void()> materiali_al_programma;
    // The boxes of the automatic allowable stresses, one for each stress given to
    // scrivi_tensioni; none: caselle.SigmaCAmm and the boxes after it.
    std::span<const int> caselle_tensioni = {};

    // Fyk and fyd back into their boxes after a recomputation.
    void ricalcola() const {
        materiali_al_programma();
        CalcolaMateriali();
        scrivi_valore(caselle.Fyk, Materiali.Fyk);
        scrivi_valore(caselle.Fyd, Materiali.Fyd);
    }

    void AttivaCombo(int voce_acciaio, int voce_classe) const {
        // Emptied first: a second call leaves each entry once.
        combo_acciaio.Clear();
        combo_cls.Clear();
        for (const Acciaio& a : acciai) combo_acciaio.AddItem(a.testo);
        for (const Classe& c : classi) combo_cls.AddItem(c.testo);
        combo_acciaio.SetListIndex(voce_acciaio);
        combo_cls.SetListIndex(voce_classe);
    }

    void Combo1_Click() const {
        const int v = combo_acciaio.ListIndex();
        if (v < 0 || v >= static_cast<int>(acciai.size())) return;
        const Acciaio& a = acciai[v];
        Materiali.TipoAcciaio = a.tipo;
        dati.TipoAcciaio = a.tipo;
        CaricaDiametri(a.num_diametri);
        // Shown from a project, the entry only names the grade: the boxes keep what was stored.
        if (!Modulo.FormCaricato) return;
        scrivi_valore(caselle.SigmaFeAmm, a.sigma_fe);
        dati.Fyk = a.Fyk;
        ricalcola();
    }

    void Combo2_Click() const {
        const int v = combo_cls.ListIndex();
        if (v >= 0 && v < static_cast<int>(classi.size())) {
            Materiali.ClasseCls = classi[v].testo;
            dati.ClasseCls = classi[v].testo;
            if (Modulo.FormCaricato) scrivi_valore(caselle.Rck, classi[v].Rck);
        }
        MostraAvvisoClasseSperimentale(v >= prima_classe_sperimentale);
        if (!Modulo.FormCaricato) return;
        ricalcola();
    }

    // The automatic allowable stresses into their boxes (one not given is not written), then the
    // derived concrete boxes.
    void scrivi_tensioni(std::span<const std::optional<double>> tensioni) const {
        for (std::size_t k = 0; k < tensioni.size(); ++k) {
            if (!tensioni[k]) continue;
            const int i = k < caselle_tensioni.size() ? caselle_tensioni[k] : caselle.SigmaCAmm + static_cast<int>(k);
            scrivi_valore(i, *tensioni[k]);
        }
        materiali_al_programma();
        CalcolaMateriali();
        scrivi_valore(caselle.Fcd, Materiali.Fcd);
        scrivi_valore(caselle.TauRd, Materiali.TauRd);
        scrivi_valore(caselle.Fctd, Materiali.Fctd);
    }
};

// The block over the program's steel and concrete lists (common/materials/tabella_materiali.h),
// the lists of every window that takes the block.
template <class Dati>
using BloccoMaterialiProgramma = BloccoMateriali<VoceAcciaioDiametri, VoceClasse, Dati>;

template <class Dati>
BloccoMaterialiProgramma<Dati> BloccoMaterialiDelProgramma(CaselleMateriali caselle, Dati& dati,
                                                           platform::ComboBox& combo_acciaio,
                                                           platform::ComboBox& combo_cls,
                                                           std::function<void(int, double)> scrivi_valore,
                                                           std::function<void()> materiali_al_programma,
                                                           std::span<const int> caselle_tensioni = {}) {
    return {kTabellaAcciaiDiametri,
            kTabellaClassi,
            kPrimaClasseDaSperimentare,
            caselle,
            dati,
            combo_acciaio,
            combo_cls,
            std::move(scrivi_valore),
            std::move(materiali_al_programma),
            caselle_tensioni};
}

}  // namespace dunor
