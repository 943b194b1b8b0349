#include "common/cantilevers/finestra/tavola_sbalzi.h"

#include "common/bars/impronta_armature.h"
#include "common/drawing/stato_disegno.h"
#include "platform/ui/services.h"

namespace dunor {

void StatoTavolaSbalzi::Predisposta(StatoArmature& a) {
    pronta_ = true;
    impronta_ = ImprontaArmature(a);
}

void StatoTavolaSbalzi::Invalida(platform::PictureBox& Picture1) {
    pronta_ = false;
    impronta_.clear();
    Picture1.set_auto_redraw(true);
    Picture1.cls();
}

bool StatoTavolaSbalzi::NonDisponibile(const std::string& parola, const StatoCalcoloSbalzo& calcolo, StatoArmature& a,
                                       const TavolaFinestra& f, const platform::Form& finestra) const {
    const bool avviso = parola == "Disegno" || parola == "DXF" || parola == "Stampa Disegno";
    // Input changed after the run, or a new project: the sheet's numbers are not the input's.
    if (pronta_ && !calcolo.Corrente()) {
        if (avviso) platform::MsgBox(kRisultatiSuperatiSbalzo, platform::vbExclamation, finestra.Caption());
        return true;
    }
    // Bars edited after the re-check: the sheet no longer shows the tables' bars.
    const bool superata = pronta_ && ImprontaArmature(a) != impronta_;
    if (pronta_ && !superata) return false;
    if (avviso) f.AvvisoNonCorrente(superata);
    return true;
}

bool StatoTavolaSbalzi::Comando(const std::string& parola, const StatoCalcoloSbalzo& calcolo, StatoArmature& a,
                                TavolaFinestra& f, const platform::Form& finestra, bool tipi_linea,
                                platform::PictureBox* fuoco, std::string& stampa) const {
    if (!ParolaTavola(parola)) return false;
    if (NonDisponibile(parola, calcolo, a, f, finestra)) return true;
    if (parola == "Disegno") {
        f.Mostra();
    } else if (parola == "DXF") {
        Disegno.DisegnoSuSchermo = false;
        f.Dxf(tipi_linea);
        if (fuoco && fuoco->Visible()) fuoco->SetFocus();
    } else if (parola == "Stampa Disegno") {
        stampa = f.Stampa();
    } else {
        f.Zoom(parola);
    }
    return true;
}

}  // namespace dunor
