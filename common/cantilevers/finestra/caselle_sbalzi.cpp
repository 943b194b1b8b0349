#include "common/cantilevers/finestra/caselle_sbalzi.h"

#include <initializer_list>

#include "platform/ui/constants.h"

namespace dunor {

void MettiCasellaSbalzi(const CaselleSbalzi& c, int i, double x, double y, double larghezza_voce, double xb, double lb,
                        double lu) {
    (*c.LB_Voce)[c.voce(i)].set_geometry_twips(x, y + 60, larghezza_voce, kAltEtichettaSbalzi);
    (*c.TXT_Dati)[i].set_geometry_twips(xb, y, lb, kAltCasellaSbalzi);
    (*c.LB_UniMis)[c.unita(i)].set_geometry_twips(xb + lb + 60, y + 60, lu, kAltEtichettaSbalzi);
}

void DisponiCarichiSbalzi(const CaselleSbalzi& c, const CarichiSbalzi& k) {
    k.Favorevole->SetCaption("Favorevole");
    k.Favorevole->set_geometry_twips(5850, 260, 1100, kAltEtichettaSbalzi);
    for (int r = 0; r < 3; ++r) {
        const double y = 560 + 380 * r;
        MettiCasellaSbalzi(c, k.righe[static_cast<std::size_t>(r)], 150, y, 3900, 4100, 1000, 900);
        platform::CheckBox& f = *k.favorevoli[static_cast<std::size_t>(r)];
        f.SetCaption("");
        f.set_geometry_twips(6250, y + 20, 300, kAltEtichettaSbalzi);
    }
    k.cmdCaricoPerm->SetCaption("...");
    k.cmdCaricoPerm->SetToolTipText("Opzioni Peso Proprio");
    k.cmdCaricoPerm->set_geometry_twips(6750, 560, 450, kAltCasellaSbalzi);
}

void DisponiMaterialiSbalzi(const CaselleSbalzi& c, const MaterialiSbalzi& m, bool sl) {
    const auto mostra = [&c](int i, bool si) {
        (*c.TXT_Dati)[i].SetVisible(si);
        (*c.LB_Voce)[c.voce(i)].SetVisible(si);
        (*c.LB_UniMis)[c.unita(i)].SetVisible(si);
    };
    for (int i : {1, 2, 3, 4, 5}) mostra(i, !sl);
    for (int i : m.sl) mostra(i, sl);
    const auto colonna = [&c, &m](std::initializer_list<int> caselle) {
        int k = 1;
        for (int i : caselle) {
            const double y = m.alto + 490 * k++;
            (*c.TXT_Dati)[i].set_geometry_twips(4700, y, 1100, kAltCasellaSbalzi);
            (*c.LB_Voce)[c.voce(i)].set_geometry_twips(150, y + 70, 4450, kAltEtichettaSbalzi);
            (*c.LB_UniMis)[c.unita(i)].set_geometry_twips(5900, y + 70, 1000, kAltEtichettaSbalzi);
        }
    };
    for (platform::ComboBox* b : {m.Combo1, m.Combo2}) b->set_geometry_twips(4700, m.alto, 1500, 315);
    (*c.LB_Voce)[m.voce_cls].set_geometry_twips(150, m.alto + 70, 4450, kAltEtichettaSbalzi);
    (*c.LB_Voce)[m.voce_acciaio].set_geometry_twips(150, m.alto + 70, 4450, kAltEtichettaSbalzi);
    // The boxes of the other method keep a place of their own too, hidden.
    colonna({0, m.sl[0], m.sl[1], m.sl[2]});
    colonna({m.sl[3], m.sl[4], 6});
    if (sl) {
        m.frm_Cls->set_geometry_twips(150, 500, 7100, 2755);
        m.frm_Fe->set_geometry_twips(150, 3400, 7100, 2285);
    } else {
        m.frm_Cls->set_geometry_twips(150, 500, 7100, 3255);
        m.frm_Fe->set_geometry_twips(150, m.alto_acciaio_ta, 7100, 1785);
        colonna({0, 1, 3, 4, 5});
        colonna({2, 6});
    }
}

void CreaCaselleSbalzi(const CaselleSbalzi& c, std::span<const CasellaSbalzi> tabella,
                       std::span<platform::Container* const> riquadri, const MaterialiSbalzi& m) {
    for (int i = 0; i < static_cast<int>(tabella.size()); ++i) {
        const CasellaSbalzi& k = tabella[static_cast<std::size_t>(i)];
        platform::Container& r = *riquadri[static_cast<std::size_t>(k.riquadro)];
        c.LB_Voce->add(c.voce(i), r).SetCaption(k.testo);
        c.TXT_Dati->add(i, r).SetAlignment(platform::vbRightJustify);
        c.LB_UniMis->add(c.unita(i), r).SetCaption(k.unita);
    }
    c.LB_Voce->add(m.voce_acciaio, *m.frm_Fe).SetCaption("Tipo di acciaio:");
    c.LB_Voce->add(m.voce_cls, *m.frm_Cls).SetCaption("Classe del calcestruzzo:");
    m.frm_Cls->SetCaption("Calcestruzzo");
    m.frm_Fe->SetCaption("Acciaio");
    for (platform::ComboBox* b : {m.Combo1, m.Combo2}) b->SetStyle(platform::vbComboDropdownList);
}

}  // namespace dunor
