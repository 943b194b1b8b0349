#include "modules/continuous_beam/reinforcement/editor_mouse.h"

#include <cmath>
#include <cstddef>

#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/reinforcement/eliminazione.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "modules/continuous_beam/reinforcement/proposte_staffe.h"
#include "common/drawing/snap.h"

namespace dunor {
namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

EditorMouse::EditorMouse(StatoArmature& a, EditorTrave& e, const TraveArmature& t, std::function<void()> seleziona,
                         std::function<void(const std::string&)> comando)
    : xv_(7, 0.0), yv_(7, 0.0), a_(a), e_(e), t_(t), seleziona_(std::move(seleziona)), comando_(std::move(comando)) {}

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
    e_.XCursore = x;
    e_.YCursore = -y;
    if (impostazioni.snap) {
        const double p = impostazioni.passo > 0 ? impostazioni.passo : 1;
        e_.XCursore = SnapValore(e_.XCursore, p);
        e_.YCursore = SnapValore(e_.YCursore, p);
    }
    for (int i = 0; i <= t_.n + 1; ++i)
        if (t_.L[u(i)] > 0 && t_.XA[u(i)] <= x && x <= t_.XA[u(i)] + t_.L[u(i)]) e_.CampataCorrente = i;
}

void EditorMouse::CompletaPalette() {
    if (Tag.empty()) return;
    const int n = t_.n;
    const double x = e_.XCursore;
    const double fine = t_.XA[u(n + 1)] + t_.L[u(n + 1)];
    if (x <= t_.XA[0] || x >= fine || (Tag == "mol_sin" && x > t_.XA[1]) || (Tag == "mol_des" && x < t_.XA[u(n + 1)])) {
        Tag.clear();
        return;
    }
    if (TipoFerroBarra(Tag)) {
        a_.TipoSelezione = "Long";
        if (a_.NumFerri + 1 > a_.Ferri.Capacita()) {
            if (messaggio) messaggio("Non è possibile inserire ulteriori ferri longitudinali");
            return;
        }
        ++a_.NumFerri;
        LeggiFerro(a_, e_, t_, Tag);
        if (comando_) comando_("Long_Modifica");
    } else if (Tag == "sin_des" || Tag == "sin_centro" || Tag == "centro_des" || Tag == "uniforme") {
        a_.TipoSelezione = "Staf";
        const int c = e_.CampataCorrente;
        if (!InserisciProposta(a_, e_, t_, PropostaStaffe(Tag, t_, c), c)) {
            if (messaggio) messaggio(std::string(kBlocchiEsauriti));
            return;
        }
        if (comando_) comando_(Tag);
    }
}

void EditorMouse::Premi() {
    xv_.assign(7, 0.0);
    yv_.assign(7, 0.0);
    const auto& s = a_.TipoSelezione;
    auto& f = a_.Ferri;
    auto& b = a_.Staffe;
    const int i = a_.FerroSel, j = a_.StaffaSel;
    if (s == "Long" && i >= 1 && i <= a_.NumFerri) {
        for (int k = 1; k <= f.NumVertici(i) && k <= 6; ++k) xv_[u(k)] = f.XVertice(i, k), yv_[u(k)] = f.YVertice(i, k);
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

void EditorMouse::mouse_down(bool left) {
    a_.FerroSel = a_.StaffaSel = 0;
    a_.TipoSelezione.clear();
    if (seleziona_) seleziona_();
    const double tol = impostazioni.toll;
    const auto vicino = [&](double x, double y) {
        return std::fabs(x - e_.XCursore) <= tol && std::fabs(y - e_.YCursore) <= tol;
    };
    for (int i = 1; i <= a_.NumFerri; ++i)
        for (int k = 1; k <= a_.Ferri.NumVertici(i); ++k)
            if (vicino(a_.Ferri.XVertice(i, k), a_.Ferri.YVertice(i, k))) VerticeAfferrato = k;
    for (int j = 1; j <= a_.NumStaffe; ++j)
        for (int k = 1; k <= 4; ++k)
            if (vicino(a_.Staffe.XVerticeBlocco(j, k), a_.Staffe.YVerticeBlocco(j, k))) VerticeAfferrato = k;
    x0_ = e_.XCursore;
    y0_ = e_.YCursore;
    Premi();
    const auto& s = a_.TipoSelezione;
    const bool vertici = VerticeFisso > 0 && VerticeAfferrato > 0;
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
    double dx = e_.XCursore - x0_, dy = e_.YCursore - y0_;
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
    switch (cosa_) {
        case CosaTrascinata::Barra:
        case CosaTrascinata::Vertici: {
            if (i < 1 || i > a_.NumFerri) return;
            const std::string tipo = f.TipoFerro(i).str();
            const int nv = f.NumVertici(i);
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
                    for (int k = 1; k < VerticeFisso; ++k) muovi(k, false);
                }
            } else {
                for (int k = 1; k <= nv; ++k) muovi(k, false);
                f.XEtichettaFi(i) = xe_ + dx, f.YEtichettaFi(i) = ye_ + dy;
                f.XEtichettaPos(i) = xp_ + dx, f.YEtichettaPos(i) = yp_ + dy;
            }
            AggiornaValori(a_, t_, tipo, i);
            break;
        }
        case CosaTrascinata::VerticiBlocco: {
            if (j < 1 || j > a_.NumStaffe) return;
            const bool sinistri = VerticeFisso == 1 || VerticeFisso == 3;
            b.XVerticeBlocco(j, sinistri ? 2 : 1) = xv_[sinistri ? 2 : 1] + dx;
            b.XVerticeBlocco(j, sinistri ? 4 : 3) = xv_[sinistri ? 4 : 3] + dx;
            AggiornaValori(a_, t_, b.TipoBlocco(j).str(), j);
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
            if (s == "LabFer" && i >= 1 && i <= a_.NumFerri) f.XEtichettaFi(i) = xe_ + dx, f.YEtichettaFi(i) = ye_ + dy;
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
    for (int i = 0; i <= t_.n + 1; ++i)
        if (t_.L[u(i)] > 0 && t_.XA[u(i)] <= xraw_ && xraw_ <= t_.XA[u(i)] + t_.L[u(i)]) {
            CampataPicArm6 = i;
            XCursoreRilascio = e_.XCursore;
        }
    VerticeAfferrato = 0;
    if (!DopoDoppioClic && left) ++ridisegni;
    DopoDoppioClic = false;
    stato_ = FaseMouse::Fermo;
    cosa_ = CosaTrascinata::Niente;
}

void EditorMouse::click() {
    if (seleziona_) seleziona_();
    VerticeFisso = 0;
}

void EditorMouse::double_click_at() {
    DopoDoppioClic = true;
    VerticeFisso = 0;
    const double tol = impostazioni.toll;
    const auto vicino = [&](double x, double y) {
        return std::fabs(x - e_.XCursore) <= tol && std::fabs(y - e_.YCursore) <= tol;
    };
    for (int i = 1; i <= a_.NumFerri; ++i)
        for (int k = 1; k <= a_.Ferri.NumVertici(i); ++k)
            if (vicino(a_.Ferri.XVertice(i, k), a_.Ferri.YVertice(i, k))) VerticeFisso = k;
    for (int j = 1; j <= a_.NumStaffe; ++j)
        for (int k = 1; k <= 4; ++k)
            if (vicino(a_.Staffe.XVerticeBlocco(j, k), a_.Staffe.YVerticeBlocco(j, k))) VerticeFisso = k;
    if (VerticeFisso > 0 || !comando_) return;
    if (a_.TipoSelezione == "Long") comando_("Long_Modifica");
    else if (a_.TipoSelezione == "Staf") comando_("Staf_Modifica");
}

bool EditorMouse::press_key(int codice, double x_min, double x_max, double y_min, double y_max) {
    Premi();
    ++ridisegni;
    if (codice == kTastoCanc) return EliminaSel(a_, e_);
    const auto& s = a_.TipoSelezione;
    const bool elemento = s == "Long" || s == "Staf";
    const auto rifiuta = [&](double x, double y) {
        return (codice == kTastoSinistra && x < x_min) || (codice == kTastoDestra && x > x_max) ||
               (codice == kTastoSu && y > y_max) || (codice == kTastoGiu && y < y_min);
    };
    if (elemento && rifiuta(xv_[1], yv_[1])) return false;
    if (rifiuta(xe_, ye_)) return false;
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
    const double xc = e_.XCursore, yc = e_.YCursore;
    e_.XCursore = dx, e_.YCursore = dy;
    const bool ortho = impostazioni.ortho;
    impostazioni.ortho = false;
    cosa_ = s == "Long" ? CosaTrascinata::Barra : s == "Staf" ? CosaTrascinata::Blocco : CosaTrascinata::Etichetta;
    Trascina();
    impostazioni.ortho = ortho;
    cosa_ = CosaTrascinata::Niente;
    e_.XCursore = xc, e_.YCursore = yc;
    return true;
}

}  // namespace dunor
