#include "common/bars/editor_mouse.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/comandi.h"
#include "common/drawing/snap.h"
#include "common/stato_mouse.h"
#include "platform/ui/controls.h"
#include "runtime/text.h"

namespace dunor {
namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

ImpostazioniPuntatore ImpostazioniPuntatoreFinestra(const platform::CheckBox* chkSnap, platform::TextBox* txtSnap) {
    ImpostazioniPuntatore p;
    p.snap = chkSnap && chkSnap->Value() == platform::vbChecked;
    std::string testo = txtSnap ? txtSnap->Text() : std::string("1");
    Mouse.PassoSnap = PassoSnapDaTesto(testo, p.snap);
    if (txtSnap && testo != txtSnap->Text()) txtSnap->SetText(testo);
    p.passo = Mouse.PassoSnap;
    p.ortho = TestoPannello(6) == "ORTHO ON";
    p.toll = Mouse.TollSelezione > 0 ? Mouse.TollSelezione : 6;
    return p;
}

EditorMouse::EditorMouse(StatoArmature& a, ContestoEditorMouse c, std::function<void()> seleziona,
                         std::function<void(const std::string&)> comando)
    : xv_(7, 0.0), yv_(7, 0.0), a_(a), c_(std::move(c)), seleziona_(std::move(seleziona)), comando_(std::move(comando)) {}

void EditorMouse::mouse_move(double x, double y, bool left) {
    segui_puntatore(x, y);
    CompletaPalette();
    if (left && stato_ != FaseMouse::Fermo && !a_.TipoSelezione.empty()) {
        stato_ = FaseMouse::Trascina;
        Trascina();
    }
    Tag.clear();
}

void EditorMouse::segui_puntatore(double x, double y) {
    xraw_ = x;
    double& xc = *c_.XCursore;
    double& yc = *c_.YCursore;
    xc = x;
    yc = -y;
    if (impostazioni.snap) {
        const double p = impostazioni.passo > 0 ? impostazioni.passo : 1;
        xc = SnapValore(xc, p);
        yc = SnapValore(yc, p);
    }
    const auto& XA = *c_.XA;
    const auto& L = *c_.L;
    const std::size_t n = std::min(XA.size(), L.size());
    for (std::size_t i = 0; i < n; ++i)
        if (L[i] > 0 && XA[i] <= x && x <= XA[i] + L[i]) *c_.CampataCorrente = static_cast<int>(i);
}

void EditorMouse::CompletaPalette() {
    if (Tag.empty()) return;
    const auto& XA = *c_.XA;
    const auto& L = *c_.L;
    if (XA.size() < 2 || L.size() < XA.size()) return;
    const std::size_t ultimo = XA.size() - 1;  // the right cantilever
    const double x = *c_.XCursore;
    const double fine = XA[ultimo] + L[ultimo];
    if (x <= XA[0] || x >= fine || (Tag == "mol_sin" && x > XA[1]) || (Tag == "mol_des" && x < XA[ultimo])) return;
    if (c_.tipo_ferro && c_.tipo_ferro(Tag)) {
        if (a_.NumFerri + 1 > a_.Ferri.Capacita()) {
            if (messaggio) messaggio(std::string(kFerriEsauriti));
            return;
        }
        const std::string sel = a_.TipoSelezione;
        const int ferro = a_.FerroSel;
        ++a_.NumFerri;
        if (!c_.crea_ferro || !c_.crea_ferro(Tag)) {
            --a_.NumFerri;
            a_.TipoSelezione = sel;
            a_.FerroSel = ferro;
            return;
        }
        a_.TipoSelezione = "Long";
        if (comando_) comando_("Long_Modifica");
    } else if (c_.rilascia_blocchi) {
        const EsitoRilascio r = c_.rilascia_blocchi(Tag);
        if (!r.messaggio.empty() && messaggio) messaggio(r.messaggio);
        if (!r.comando.empty() && comando_) comando_(r.comando);
    }
}

namespace {
bool SceltaFerro(std::string_view s) { return s == "Long" || s == "LabFer" || s == "LabPos"; }
bool SceltaBlocco(std::string_view s) { return s == "Staf" || s == "LabStaf" || s == "LabStPos"; }
}  // namespace

int EditorMouse::VerticeVicino() const {
    const double tol = impostazioni.toll;
    const double xc = *c_.XCursore, yc = *c_.YCursore;
    const auto vicino = [&](double x, double y) { return std::fabs(x - xc) <= tol && std::fabs(y - yc) <= tol; };
    int k_vicino = 0;
    const int i = a_.FerroSel, j = a_.StaffaSel;
    if (SceltaFerro(a_.TipoSelezione) && i >= 1 && i <= a_.NumFerri) {
        for (int k = 1; k <= a_.Ferri.NumVertici(i) && k <= a_.Ferri.VerticiMax(); ++k)
            if (vicino(a_.Ferri.XVertice(i, k), a_.Ferri.YVertice(i, k))) k_vicino = k;
    } else if (SceltaBlocco(a_.TipoSelezione) && j >= 1 && j <= a_.NumStaffe) {
        for (int k = 1; k <= 4; ++k)
            if (vicino(a_.Staffe.XVerticeBlocco(j, k), a_.Staffe.YVerticeBlocco(j, k))) k_vicino = k;
    }
    return k_vicino;
}

void EditorMouse::Premi() {
    // Room for every vertex the table holds (the beams' six, the wall's eight), corners 1 … 4.
    const std::size_t n = u(std::max(6, a_.Ferri.VerticiMax())) + 1;
    xv_.assign(n, 0.0);
    yv_.assign(n, 0.0);
    const auto& s = a_.TipoSelezione;
    auto& f = a_.Ferri;
    auto& b = a_.Staffe;
    const int i = a_.FerroSel, j = a_.StaffaSel;
    pezzo_ = 0;
    if ((s == "Long" || s == "LabFer") && i >= 1 && i <= a_.NumFerri && Pezzi(i)) {
        xf1_ = f.XEtichettaFe1(i), yf1_ = f.YEtichettaFe1(i);
        xf2_ = f.XEtichettaFe2(i), yf2_ = f.YEtichettaFe2(i);
        if (s == "LabFer") {
            const std::string quale = rt::trim(f.DescrizioneFerro(0).str());
            pezzo_ = quale == "1" ? 1 : quale == "2" ? 2 : 0;
        }
    }
    if (s == "Long" && i >= 1 && i <= a_.NumFerri) {
        for (int k = 1; k <= f.NumVertici(i) && u(k) < xv_.size(); ++k) xv_[u(k)] = f.XVertice(i, k), yv_[u(k)] = f.YVertice(i, k);
        xe_ = f.XEtichettaFi(i), ye_ = f.YEtichettaFi(i);
        xp_ = f.XEtichettaPos(i), yp_ = f.YEtichettaPos(i);
    } else if (s == "Staf" && j >= 1 && j <= a_.NumStaffe) {
        for (int k = 1; k <= 4; ++k) xv_[u(k)] = b.XVerticeBlocco(j, k), yv_[u(k)] = b.YVerticeBlocco(j, k);
        xe_ = b.XEtichettaBlocco(j), ye_ = b.YEtichettaBlocco(j);
        xp_ = b.XEtichettaPosBlocco(j), yp_ = b.YEtichettaPosBlocco(j);
    } else if (s == "LabFer" && i >= 1 && i <= a_.NumFerri) {
        xe_ = f.XEtichettaFi(i), ye_ = f.YEtichettaFi(i);
    } else if (s == "LabPos" && i >= 1 && i <= a_.NumFerri) {
        xe_ = f.XEtichettaPos(i), ye_ = f.YEtichettaPos(i);
    } else if (s == "LabStaf" && j >= 1 && j <= a_.NumStaffe) {
        xe_ = b.XEtichettaBlocco(j), ye_ = b.YEtichettaBlocco(j);
    } else if (s == "LabStPos" && j >= 1 && j <= a_.NumStaffe) {
        xe_ = b.XEtichettaPosBlocco(j), ye_ = b.YEtichettaPosBlocco(j);
    }
}

void EditorMouse::Seleziona() {
    const std::string tipo = a_.TipoSelezione;
    const int ferro = a_.FerroSel, staffa = a_.StaffaSel;
    a_.FerroSel = a_.StaffaSel = 0;
    a_.TipoSelezione.clear();
    if (seleziona_) seleziona_();
    // The picker prefers the selection: on a vertex of the selected bar or block the press keeps
    // it, though another item lies within the tolerance there too (else a double click there
    // would fix a vertex of the other one, and the drag that follows move the whole item).
    const bool ferro_prima = SceltaFerro(tipo), blocco_prima = SceltaBlocco(tipo);
    if (!ferro_prima && !blocco_prima) return;
    const bool stesso = ferro_prima ? SceltaFerro(a_.TipoSelezione) && a_.FerroSel == ferro
                                    : SceltaBlocco(a_.TipoSelezione) && a_.StaffaSel == staffa;
    // In vertex mode, the item itself selected (not one of its labels): a press on one of its
    // vertices grabs that vertex, though the box of its own label covers it too.
    const bool elemento_prima = (tipo == "Long" || tipo == "Staf") && VerticeFisso > 0;
    if (stesso && (!elemento_prima || a_.TipoSelezione == tipo)) return;
    const std::string tipo_dopo = a_.TipoSelezione;
    const int ferro_dopo = a_.FerroSel, staffa_dopo = a_.StaffaSel;
    a_.TipoSelezione = tipo, a_.FerroSel = ferro, a_.StaffaSel = staffa;
    if (VerticeVicino() > 0) {
        a_.TipoSelezione = ferro_prima ? "Long" : "Staf";
        return;
    }
    a_.TipoSelezione = tipo_dopo, a_.FerroSel = ferro_dopo, a_.StaffaSel = staffa_dopo;
}

void EditorMouse::mouse_down(bool left) {
    Seleziona();
    VerticeAfferrato = VerticeVicino();
    x0_ = *c_.XCursore;
    y0_ = *c_.YCursore;
    Premi();
    const auto& s = a_.TipoSelezione;
    // A vertex fixed on another item says nothing about this one.
    const bool stesso = s == "Staf" ? blocco_fisso_ && a_.StaffaSel == riga_fissa_ : !blocco_fisso_ && a_.FerroSel == riga_fissa_;
    const bool vertici = VerticeFisso > 0 && VerticeAfferrato > 0 && stesso;
    if (!left || s.empty())
        cosa_ = CosaTrascinata::Niente;
    else if (s == "Long")
        cosa_ = vertici ? CosaTrascinata::Vertici : CosaTrascinata::Barra;
    else if (s == "Staf")
        cosa_ = vertici ? CosaTrascinata::VerticiBlocco : CosaTrascinata::Blocco;
    else
        cosa_ = CosaTrascinata::Etichetta;
    stato_ = FaseMouse::Premuto;
}

void EditorMouse::Trascina() {
    double dx = *c_.XCursore - x0_, dy = *c_.YCursore - y0_;
    if (impostazioni.ortho) {
        if (std::fabs(dx) > std::fabs(dy))
            dy = 0;
        else
            dx = 0;
    }
    auto& f = a_.Ferri;
    auto& b = a_.Staffe;
    const int i = a_.FerroSel, j = a_.StaffaSel;
    const auto& s = a_.TipoSelezione;
    const auto aggiorna = [&](const std::string& tipo, int riga) {
        if (c_.aggiorna) c_.aggiorna(tipo, riga);
    };
    switch (cosa_) {
        case CosaTrascinata::Barra:
        case CosaTrascinata::Vertici: {
            if (i < 1 || i > a_.NumFerri) return;
            const std::string tipo = rt::trim(f.TipoFerro(i).str());
            const int nv = std::min(f.NumVertici(i), static_cast<int>(xv_.size()) - 1);
            const auto muovi = [&](int k, bool solo_x) {
                f.XVertice(i, k) = xv_[u(k)] + dx;
                if (!solo_x) f.YVertice(i, k) = yv_[u(k)] + dy;
            };
            if (cosa_ == CosaTrascinata::Vertici) {
                if (tipo.starts_with("dir_par")) {
                    const bool sinistri = VerticeFisso == 1 || VerticeFisso == 3;
                    muovi(sinistri ? 2 : 1, true);
                    muovi(sinistri ? 4 : 3, true);
                } else if (VerticeAfferrato > VerticeFisso) {
                    for (int k = VerticeFisso + 1; k <= nv; ++k) muovi(k, false);
                } else if (VerticeAfferrato < VerticeFisso) {
                    for (int k = 1; k < VerticeFisso && k <= nv; ++k) muovi(k, false);
                }
            } else {
                for (int k = 1; k <= nv; ++k) muovi(k, false);
                if (Pezzi(i)) {
                    f.XEtichettaFe1(i) = xf1_ + dx, f.YEtichettaFe1(i) = yf1_ + dy;
                    f.XEtichettaFe2(i) = xf2_ + dx, f.YEtichettaFe2(i) = yf2_ + dy;
                } else {
                    f.XEtichettaFi(i) = xe_ + dx, f.YEtichettaFi(i) = ye_ + dy;
                }
                f.XEtichettaPos(i) = xp_ + dx, f.YEtichettaPos(i) = yp_ + dy;
            }
            aggiorna(tipo, i);
            break;
        }
        case CosaTrascinata::VerticiBlocco: {
            if (j < 1 || j > a_.NumStaffe) return;
            const bool sinistri = VerticeFisso == 1 || VerticeFisso == 3;
            if (c_.blocchi_verticali) {
                const int c = sinistri ? 2 : 1;
                const double sy = *c_.YCursore - y0_;
                b.YVerticeBlocco(j, c) = yv_[u(c)] + sy;
                b.YVerticeBlocco(j, c + 2) = yv_[u(c + 2)] + sy;
                aggiorna(rt::trim(b.TipoBlocco(j).str()), j);
                break;
            }
            b.XVerticeBlocco(j, sinistri ? 2 : 1) = xv_[sinistri ? 2 : 1] + dx;
            b.XVerticeBlocco(j, sinistri ? 4 : 3) = xv_[sinistri ? 4 : 3] + dx;
            if (const double p = c_.pendenza_lato_blocco ? c_.pendenza_lato_blocco(j) : 0; p != 0) {
                b.YVerticeBlocco(j, sinistri ? 2 : 1) = yv_[sinistri ? 2 : 1] + dx * p;
                b.YVerticeBlocco(j, sinistri ? 4 : 3) = yv_[sinistri ? 4 : 3] + dx * p;
            }
            aggiorna(rt::trim(b.TipoBlocco(j).str()), j);
            break;
        }
        case CosaTrascinata::Blocco: {
            if (j < 1 || j > a_.NumStaffe) return;
            for (int k = 1; k <= 4; ++k) {
                b.XVerticeBlocco(j, k) = xv_[u(k)] + dx;
                b.YVerticeBlocco(j, k) = yv_[u(k)] + dy;
            }
            b.XEtichettaBlocco(j) = xe_ + dx, b.YEtichettaBlocco(j) = ye_ + dy;
            b.XEtichettaPosBlocco(j) = xp_ + dx, b.YEtichettaPosBlocco(j) = yp_ + dy;
            break;
        }
        case CosaTrascinata::Etichetta:
            if (s == "LabFer" && i >= 1 && i <= a_.NumFerri && Pezzi(i)) {
                if (pezzo_ == 1) f.XEtichettaFe1(i) = xf1_ + dx, f.YEtichettaFe1(i) = yf1_ + dy;
                if (pezzo_ == 2) f.XEtichettaFe2(i) = xf2_ + dx, f.YEtichettaFe2(i) = yf2_ + dy;
            } else if (s == "LabFer" && i >= 1 && i <= a_.NumFerri) {
                f.XEtichettaFi(i) = xe_ + dx, f.YEtichettaFi(i) = ye_ + dy;
            }
            if (s == "LabPos" && i >= 1 && i <= a_.NumFerri) f.XEtichettaPos(i) = xe_ + dx, f.YEtichettaPos(i) = ye_ + dy;
            if (s == "LabStaf" && j >= 1 && j <= a_.NumStaffe)
                b.XEtichettaBlocco(j) = xe_ + dx, b.YEtichettaBlocco(j) = ye_ + dy;
            if (s == "LabStPos" && j >= 1 && j <= a_.NumStaffe)
                b.XEtichettaPosBlocco(j) = xe_ + dx, b.YEtichettaPosBlocco(j) = ye_ + dy;
            break;
        default:
            break;
    }
}

void EditorMouse::mouse_up(bool left) {
    const auto& XA = *c_.XA;
    const auto& L = *c_.L;
    const std::size_t n = std::min(XA.size(), L.size());
    for (std::size_t i = 0; i < n; ++i)
        if (L[i] > 0 && XA[i] <= xraw_ && xraw_ <= XA[i] + L[i]) {
            CampataPicArm6 = static_cast<int>(i);
            XCursoreRilascio = *c_.XCursore;
        }
    VerticeAfferrato = 0;
    if (!DopoDoppioClic && left) ++ridisegni;
    DopoDoppioClic = false;
    stato_ = FaseMouse::Fermo;
    cosa_ = CosaTrascinata::Niente;
}

void EditorMouse::click() {
    Seleziona();
    VerticeFisso = 0;
}

void EditorMouse::double_click_at() {
    DopoDoppioClic = true;
    VerticeFisso = VerticeVicino();
    blocco_fisso_ = SceltaBlocco(a_.TipoSelezione);
    riga_fissa_ = blocco_fisso_ ? a_.StaffaSel : a_.FerroSel;
    if (VerticeFisso > 0 || !comando_) return;
    if (a_.TipoSelezione == "Long") comando_("Long_Modifica");
    else if (a_.TipoSelezione == "Staf") comando_("Staf_Modifica");
}

bool EditorMouse::press_key(int codice, double x_min, double x_max, double y_min, double y_max) {
    Premi();
    ++ridisegni;
    if (codice == kTastoCanc) return c_.elimina && c_.elimina();
    const auto& s = a_.TipoSelezione;
    const bool elemento = s == "Long" || s == "Staf";
    const auto rifiuta = [&](double x, double y) {
        return (codice == kTastoSinistra && x < x_min) || (codice == kTastoDestra && x > x_max) ||
               (codice == kTastoSu && y > y_max) || (codice == kTastoGiu && y < y_min);
    };
    if (elemento && rifiuta(xv_[1], yv_[1])) return false;
    const int i = a_.FerroSel;
    const bool pezzi = (s == "Long" || s == "LabFer") && i >= 1 && i <= a_.NumFerri && Pezzi(i);
    if (pezzi && s == "Long") {
        if (rifiuta(xf1_, yf1_) || rifiuta(xf2_, yf2_)) return false;
    } else if (pezzi) {
        if ((pezzo_ == 1 && rifiuta(xf1_, yf1_)) || (pezzo_ == 2 && rifiuta(xf2_, yf2_))) return false;
    } else if (rifiuta(xe_, ye_)) {
        return false;
    }
    const double p = impostazioni.snap && impostazioni.passo > 0 ? impostazioni.passo : 1;
    double dx = 0, dy = 0;
    if (codice == kTastoSinistra) dx = -p;
    else if (codice == kTastoDestra) dx = p;
    else if (codice == kTastoSu) dy = p;
    else if (codice == kTastoGiu) dy = -p;
    else return false;
    if (s.empty()) return false;
    // A nudge is a drag from the stored place by one step.
    x0_ = 0, y0_ = 0;
    double& xc = *c_.XCursore;
    double& yc = *c_.YCursore;
    const double xs = xc, ys = yc;
    xc = dx, yc = dy;
    const bool ortho = impostazioni.ortho;
    impostazioni.ortho = false;
    cosa_ = s == "Long" ? CosaTrascinata::Barra : s == "Staf" ? CosaTrascinata::Blocco : CosaTrascinata::Etichetta;
    Trascina();
    impostazioni.ortho = ortho;
    cosa_ = CosaTrascinata::Niente;
    xc = xs, yc = ys;
    return true;
}

}  // namespace dunor
