#include "modules/retaining_wall/reinforcement/muro_ferri.h"

#include "common/bars/disegna_ferro.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/finestra_calcolo.h"
#include "runtime/errors.h"
#include "common/stato_modulo.h"
#include "common/stato_vista.h"

namespace dunor {

void DimensionaTabelleMuro(int ferri, int staffe) {
    Armature.Ferri.Dimensiona(ferri + kRigheRipartitori, 8);
    Armature.Staffe.Dimensiona(staffe);
}

void ImpostaEtichetteRipartitori(const std::array<EtichettaRipartitori, kRigheRipartitori>& etichette) {
    auto& t = Armature;
    if (t.NumFerri + kRigheRipartitori > t.Ferri.Capacita())
        rt::raise(rt::kSubscript, "distribution-bar labels: rows " + std::to_string(t.NumFerri + 1) + ".." +
                                      std::to_string(t.NumFerri + kRigheRipartitori) + " beyond the table's " +
                                      std::to_string(t.Ferri.Capacita()));
    for (int k = 1; k <= kRigheRipartitori; ++k) {
        const auto& e = etichette[static_cast<std::size_t>(k - 1)];
        t.Ferri.TestoFerro(t.NumFerri + k) = e.testo;
        t.Ferri.XEtichettaFi(t.NumFerri + k) = e.x;
        t.Ferri.YEtichettaFi(t.NumFerri + k) = e.y;
    }
}

void DisegnaFerriSezioneMuro(int ultimo_esterno, double scala, const std::function<double(int)>& y_rif,
                             double sfalsamento) {
    FinestraCalcolo* muro = Modulo.FormModulo;
    if (muro == nullptr) rt::raise(rt::kInvalidCall, "no wall window is open to draw the stem's bars");
    // A bar that fails must not leave the later drawings without their texts, nor the window
    // taking every later bar for inner reinforcement.
    struct Ripristino {
        FinestraCalcolo* muro;
        ~Ripristino() {
            muro->SetTag("");
            Vista.NascondiTestiFerri = false;
        }
    } ripristino{muro};
    Vista.DisegnoEsecutivo = true;
    Vista.NascondiTestiFerri = true;
    auto& f = Armature.Ferri;
    for (int i = 1; i <= ultimo_esterno; ++i) {
        Vista.YRifDis = y_rif(i);
        DisegnaFerro(f.TipoFerro(i), i, "Long", scala, 0, 0);
    }
    muro->SetTag("armatura interna");
    for (int i = ultimo_esterno + 1; i <= Armature.NumFerri; ++i) {
        Vista.YRifDis = y_rif(i);
        DisegnaFerro(f.TipoFerro(i), i, "Long", scala, 0, 0, sfalsamento);
    }
}

void SelezionaRipartitori(platform::PictureBox& pic, double tol) {
    SelezionaFerro(pic, tol, 1, Armature.NumFerri, 1, 0, 999);
}

}  // namespace dunor
