#include "modules/slab_opening/window/foro_eventi_viste.h"

#include <algorithm>
#include <utility>

#include "common/bars/disegna_ferro.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_vista.h"
#include "modules/slab_opening/drawings/foro_vista_pianta.h"
#include "modules/slab_opening/reinforcement/foro_doppio_click.h"
#include "modules/slab_opening/reinforcement/foro_righe.h"
#include "modules/slab_opening/reinforcement/foro_tastiera.h"
#include "modules/slab_opening/reinforcement/foro_trascinamento.h"
#include "modules/slab_opening/window/foro.h"
#include "platform/ui/bars.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

constexpr int kFrecciaQuattroVie = 15;  // the four-headed sizing arrow
constexpr int kRossoChiaroForo = 12;

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int& cl) { f(cl); });
}

std::string sigla(int n, const char* evento) { return "05-PA" + std::to_string(n) + "." + evento + " "; }

platform::Menu* voce_principale(const char* nome) {
    if (!Modulo.FinestraPrincipale) return nullptr;
    return dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find(nome));
}

}  // namespace

platform::PictureBox& EventiVisteForo::vista(int n) const { return f_.PaginaArmatura.Vista(n); }

bool EventiVisteForo::con_run() const { return f_.Risultati() != nullptr && f_.Risultati()->Riuscito; }

bool EventiVisteForo::acciaio() const { return f_.dati().MaterialeAcciaio == 1; }

double EventiVisteForo::scala(int n) const { return f_.PaginaArmatura.Cornici.Di(std::clamp(n, 5, 8) - 5).Scala; }

bool EventiVisteForo::selezione_valida() const {
    const StatoArmature& a = Armature;
    const std::string& t = a.TipoSelezione;
    if (t == "Long" || t == "LabFer" || t == "LabPos")
        return a.FerroSel >= 1 && a.FerroSel <= a.NumFerri && a.FerroSel <= a.Ferri.Capacita();
    if (t == "Staf") return a.StaffaSel >= 1 && a.StaffaSel <= a.NumStaffe && a.StaffaSel <= a.Staffe.Capacita();
    return false;
}

ProfiloVistaForo EventiVisteForo::profilo(int n) const {
    const DatiVisteForo d = DatiVisteForoDa(f_.dati(), *f_.Risultati());
    const CorniciVisteForo& c = f_.PaginaArmatura.Cornici;
    GeometriaProfiliForo g;
    g.origine_x_oriz = c.OrigineXFeTraOriz, g.origine_y_oriz = c.OrigineYFeTraOriz;
    g.origine_x_vert = c.OrigineXFeTraVert, g.origine_y_vert = c.OrigineYFeTraVert;
    for (int k = 0; k < 4; ++k) {
        g.b[static_cast<std::size_t>(k)] = d.Travi[static_cast<std::size_t>(k)].B;
        g.h[static_cast<std::size_t>(k)] = d.Travi[static_cast<std::size_t>(k)].H;
    }
    g.luce_foro_x = d.LuceForoX, g.luce_foro_y = d.LuceForoY;
    g.copri_x = d.CopriProfilatiX, g.copri_y = d.CopriProfilatiY;
    g.distanza_sup = d.Travi[kTraveSupForo].Distanza, g.xmin = d.Travi[kTraveSinForo].Distanza;
    g.ymin = d.Travi[kTraveInfForo].Distanza, g.distanza_des = d.Travi[kTraveDesForo].Distanza;
    return ProfiloVistaForoDi(g, n);
}

bool EventiVisteForo::sul_profilo(int n, const ProfiloVistaForo& p) const {
    return SulProfiloForo(p, Mouse.XCursore, Mouse.YCursore, Mouse.TollSelezione * scala(n) / 2);
}

void EventiVisteForo::quadrato(int n, double x, double y, bool pieno) {
    platform::PictureBox& p = vista(n);
    const double h = Mouse.TollSelezione * scala(n) / 2;
    p.set_auto_redraw(false);
    p.set_draw_width(1);
    p.box(x - h, -(y - h), x + h, -(y + h), platform::qb_color(kRossoChiaroForo), pieno);
}

void EventiVisteForo::segna_profilo(int n, const ProfiloVistaForo& p) {
    for (const auto& a : AngoliProfiloForo(p)) quadrato(n, a[0], a[1], false);
}

// The pick among the view's own rows and block, or the profile when the window's tag says so.
void EventiVisteForo::seleziona(int n) {
    const StatoArmature& a = Armature;
    const RigheVistaForo r = RigheVistaForoDi(f_.ConteggiFerri(), a.NumFerri, n, acciaio());
    const int ultimo = std::min(r.ultimo, a.NumFerri);
    const int blocco = r.blocco <= a.NumStaffe ? r.blocco : 0;
    // The marks over the kept image, not into it: the next pick's refresh takes them away.
    vista(n).set_auto_redraw(false);
    SelezionaFerro(vista(n), Mouse.TollSelezione * scala(n), r.primo, ultimo, std::max(blocco, 1), blocco);
}

void EventiVisteForo::MouseDown(int n, int Button) {
    // Before a run there is nothing to pick.
    if (!con_run()) return;
    trappa(sigla(n, "MD"), [&](int& cl) {
        cl = 1;
        Inizio.vertici = 0;
        Inizio.xv = {}, Inizio.yv = {};
        cl = 2;
        f_.SetTag("");
        cl = 3;
        ProfiloVistaForo p;
        bool sopra = false;
        if (acciaio()) {
            p = profilo(n);
            sopra = sul_profilo(n, p);
            if (sopra && p.selezionabile) f_.SetTag("Selezionato");
        }
        cl = 4;
        f_.Comandi.Profili.PicArmCorrente = n;
        cl = 5;
        seleziona(n);
        // The corners after the pick, whose refresh would take them away.
        if (sopra) segna_profilo(n, p);
        cl = 6;
        f_.Vista_Pianta();
        cl = 7;
        if (Button == platform::vbLeftButton && !Armature.TipoSelezione.empty())
            platform::Screen::SetMousePointer(kFrecciaQuattroVie);
        cl = 8;
        f_.AbilitaPulsantiSelezione();
        cl = 9;
        // The grab among the picked item's own vertices (another beam's bar drawn here is not it).
        if (const int j = VerticePresoSelezioneForo(Armature, Mouse.XCursore, Mouse.YCursore, Mouse.TollSelezione))
            VerticePreso = j;
        cl = 10;
        Inizio = InizioTrascinamentoForo(Armature, Mouse.XCursore, Mouse.YCursore, Inizio);
    });
}

void EventiVisteForo::MouseUp(int n, int Button) {
    trappa(sigla(n, "MU"), [&](int& cl) {
        cl = 1;
        platform::Screen::SetMousePointer(platform::vbDefault);
        VerticePreso = 0;
        cl = 3;
        if (!DoppioClick && Button == platform::vbLeftButton) f_.PaginaArmatura.RidisegnaFerri();
        DoppioClick = false;
        cl = 5;
        if (Button == 2 && con_run()) popup();
    });
}

void EventiVisteForo::Click(int n) {
    if (!con_run()) return;
    trappa(sigla(n, "C"), [&](int& cl) {
        cl = 1;
        f_.Comandi.Profili.PicArmCorrente = n;
        f_.SetTag("");
        cl = 3;
        if (!acciaio()) {
            seleziona(n);
            Perno = {};
            return;
        }
        cl = 4;
        const ProfiloVistaForo p = profilo(n);
        if (!sul_profilo(n, p)) return;
        if (p.selezionabile) {
            f_.SetTag("Selezionato");
            vista(n).set_auto_redraw(false);
            SelezionaFerro(vista(n), Mouse.TollSelezione * scala(n));
        }
        segna_profilo(n, p);
    });
}

void EventiVisteForo::DblClick(int n) {
    if (!con_run()) return;
    trappa(sigla(n, "DC"), [&](int& cl) {
        cl = 1;
        DoppioClick = true;
        Perno = {};
        cl = 3;
        const EsitoDoppioClickForo e = DoppioClickForo(Armature, n, f_.ConteggiFerri(), Mouse.XCursore, Mouse.YCursore,
                                                       Mouse.TollSelezione);
        for (const PuntoForo& q : e.Quadrati) quadrato(n, q.x, q.y, true);
        cl = 5;
        if (e.VerticeSelezionato > 0) {
            Perno = {e.TipoArmato, e.RigaArmata, e.VerticeSelezionato};
            return;
        }
        cl = 6;
        if (!e.Comando.empty()) f_.Invia(e.Comando);
    });
}

void EventiVisteForo::MouseMove(int n, int Button, float X, float Y) {
    trappa(sigla(n, "MM"), [&](int& cl) {
        cl = 1;
        // The cursor and snap as on the plan: the panel one move behind, the step of the box.
        std::string testo = f_.txt_snap.Text();
        const bool spuntato = f_.chkSnap.Value() == platform::vbChecked;
        const MossaPianta m =
            MuoviSuPianta(Mouse.XCursore, Mouse.YCursore, X, Y, testo, spuntato, rt::decimal_separator());
        ScriviPannello(7, m.Pannello7);
        Mouse.SnapAttivo = TestoPannello(5) == "SNAP ON";
        const bool ortho = TestoPannello(6) == "ORTHO ON";
        platform::PictureBox& p = vista(n);
        Vista.PicArmatura = &p;
        cl = 2;
        Mouse.PassoSnap = m.PassoSnap;
        Mouse.XCursore = m.XCursore;
        Mouse.YCursore = m.YCursore;
        if (testo != f_.txt_snap.Text()) f_.txt_snap.SetText(testo);
        cl = 4;
        f_.PaginaArmatura.SezioneAlPuntatore(n, Mouse.XCursore);
        cl = 5;
        if (Button == platform::vbLeftButton && con_run() && selezione_valida()) {
            StatoArmature& a = Armature;
            const bool bar = a.TipoSelezione != "Staf";
            const int riga = bar ? a.FerroSel : a.StaffaSel;
            // The pivot of the double click counts for the item it was armed on only.
            const bool perno = Perno.vertice > 0 && Perno.riga == riga && Perno.tipo == a.TipoSelezione;
            p.refresh();
            const EsitoTrascinamentoForo e = TrascinaSelezioneForo(a, Inizio, Mouse.XCursore, Mouse.YCursore, ortho,
                                                                   perno ? Perno.vertice : 0, VerticePreso);
            if (!e.aggiorna.empty()) {
                const std::string tipo = e.aggiorna == "Long" ? rt::trim(a.Ferri.TipoFerro(e.riga).str())
                                                               : rt::trim(a.Staffe.TipoBlocco(e.riga).str());
                AggiornaValoriForo(a, tipo, e.riga);
            }
            cl = 8;
            // The dragged item over the kept image; the release draws the views again.
            p.set_auto_redraw(false);
            if (bar) DisegnaFerro(rt::trim(a.Ferri.TipoFerro(riga).str()), riga, "Long", scala(n));
            else DisegnaFerro(rt::trim(a.Staffe.TipoBlocco(riga).str()), riga, "Staf", scala(n));
            // The upper view marks the armed item's vertices under the cursor (the pivot stays).
            if (n == 5 && perno && VerticePreso > 0 && a.TipoSelezione == "Long")
                for (int j = 1; j <= a.Ferri.NumVertici(riga) && j <= a.Ferri.VerticiMax(); ++j) {
                    const double vx = a.Ferri.XVertice(riga, j), vy = a.Ferri.YVertice(riga, j);
                    if (std::abs(Mouse.XCursore - vx) <= Mouse.TollSelezione &&
                        std::abs(Mouse.YCursore - vy) <= Mouse.TollSelezione)
                        quadrato(n, vx, vy, true);
                }
        }
        cl = 9;
        f_.SetTag("");
    });
}

void EventiVisteForo::KeyDown(int n, int& KeyCode) {
    if (!con_run()) return;
    trappa(sigla(n, "KD"), [&](int& cl) {
        cl = 1;
        platform::PictureBox& p = vista(n);
        const LimitiVistaForo v{p.scale_left(), p.scale_width(), p.scale_top(), p.scale_height(), p.font().size,
                                scala(n)};
        // A stale selection (a row no longer in use) moves nothing.
        const std::string tipo = Armature.TipoSelezione;
        if (!selezione_valida()) Armature.TipoSelezione.clear();
        const EsitoTastoForo e = TastoSelezioneForo(Armature, KeyCode, Mouse.PassoSnap, v);
        Armature.TipoSelezione = tipo;
        KeyCode = e.tasto;
        cl = 4;
        if (e.elimina) f_.EliminaSel();
        cl = 6;
        f_.PaginaArmatura.RidisegnaFerri();
        cl = 7;
        if (selezione_valida()) EvidenziaVertici(p, Armature.TipoSelezione, scala(n));
    });
}

// ---- the popups ------------------------------------------------------------------------------

// The menu with exactly `voci` visible (each with its caption when given), every other item
// hidden, shown at the pointer; afterwards every item as it was, so that the other windows find
// the main window's menus as they left them.
bool EventiVisteForo::mostra_popup(const char* nome, const std::vector<std::pair<const char*, bool>>& voci,
                                   const std::vector<std::pair<const char*, const char*>>& didascalie) {
    platform::Menu* menu = voce_principale(nome);
    if (!menu) return false;
    struct Stato {
        platform::Menu* m;
        bool visibile;
        std::string caption;
    };
    std::vector<Stato> prima;
    for (platform::Menu* m : menu->items()) prima.push_back({m, m->Visible(), m->Caption()});
    for (platform::Menu* m : menu->items()) {
        const auto v = std::find_if(voci.begin(), voci.end(), [&](const auto& x) { return m->Name() == x.first; });
        m->SetVisible(v != voci.end() && v->second);
        for (const auto& [voce, testo] : didascalie)
            if (m->Name() == voce) m->SetCaption(testo);
    }
    VociUltimoPopup.clear();
    for (platform::Menu* m : menu->items())
        if (m->Visible()) VociUltimoPopup.push_back(m->Caption());
    // From this window, where the view's events left the pointer: the menu opens under it (the
    // main window's own position is where its last mouse event fell, usually its corner).
    f_.PopupMenu(*menu);
    for (const Stato& s : prima) {
        s.m->SetVisible(s.visibile);
        s.m->SetCaption(s.caption);
    }
    return true;
}

void EventiVisteForo::popup() {
    // Each test on the selection the menu before it left.
    if (Armature.TipoSelezione == "Long" && Armature.FerroSel > 0 && selezione_valida())
        mostra_popup("PopUp_Long",
                     {{"PU_Long_AllineaAssiPil", true}, {"PU_Long_separa1", true}, {"PU_Long_AumentaFi", true},
                      {"PU_Long_DiminuisceFi", true}, {"PU_Long_separa2", true}, {"PU_Long_Elimina", true},
                      {"PU_Long_Copia", true}, {"PU_Long_separa5", true}, {"PU_Long_Annulla", true}},
                     {{"PU_Long_AllineaAssiPil", "Allinea gli estremi..."}});
    if (Armature.TipoSelezione == "Staf" && Armature.StaffaSel > 0 && selezione_valida())
        mostra_popup("PopUp_Staffe",
                     {{"PU_Staf_AllineaCopriFe", true}, {"PU_Staf_AllineaFiloPil", true}, {"PU_Staf_separa1", true},
                      {"PU_Staf_AumentaFi", true}, {"PU_Staf_DiminuisceFi", true}, {"PU_Staf_separa2", true},
                      {"PU_Staf_AumentaPasso", true}, {"PU_Staf_RiduciPasso", true}, {"PU_Staf_separa3", true},
                      {"PU_Staf_Annulla", true}},
                     {{"PU_Staf_AllineaFiloPil", "Allinea al filo delle travi..."}});
    if (Armature.TipoSelezione == "Profilato") {
        // "Modifica profilo" opens the chooser on each beam's profile as it stands now.
        SceltaProfiloForo& c = f_.Comandi.Profili;
        for (int t = 0; t < 4; ++t) {
            const int k = f_.ProfiliScelti()[static_cast<std::size_t>(t)];
            c.Indici[static_cast<std::size_t>(t)] = k;
            c.Nomi[static_cast<std::size_t>(t)] = k >= 0 && k < f_.cmbProfilo.ListCount() ? f_.cmbProfilo.List(k) : "";
        }
        mostra_popup("PU_Prof", {{"PU_Prof_Modifica", true}, {"PU_Prof_Annulla", true}}, {});
    }
}

// ---- wiring ----------------------------------------------------------------------------------

void EventiVisteForo::Collega() {
    for (int n = 5; n <= 8; ++n) {
        platform::PictureBox& p = vista(n);
        p.MouseDown = [this, n](int b, int, float, float) { MouseDown(n, b); };
        p.MouseUp = [this, n](int b, int, float, float) { MouseUp(n, b); };
        p.MouseMove = [this, n](int b, int, float x, float y) { MouseMove(n, b, x, y); };
        p.Click = [this, n] { Click(n); };
        p.DblClick = [this, n] { DblClick(n); };
        p.KeyDown = [this, n](int& k, int) { KeyDown(n, k); };
    }
}

}  // namespace dunor
