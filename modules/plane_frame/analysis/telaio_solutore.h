#pragma once
// The frame's solution by slope deflection: the unknowns are the rotation of every node and the
// drift of every storey (fixed feet, no axial or shear deformation), the equations the
// equilibrium of every node and of every storey. They are assembled once into one symmetric
// banded matrix, the unknowns numbered storey by storey (the storey's drift, then its nodes
// from the left), so that the half-bandwidth is NumPilastri + 1, and solved by Cholesky. Then the
// end moments, shears and axial forces of every member and the records.
#include <vector>

#include "modules/plane_frame/analysis/telaio_calcolo.h"
#include "modules/plane_frame/analysis/telaio_risultati.h"

namespace dunor {

// A symmetric banded matrix of order n and half-bandwidth w, its lower band stored by rows.
class MatriceBanda {
public:
    MatriceBanda(int n, int w);
    int ordine() const { return n_; }
    int semibanda() const { return w_; }
    // Element (a, b) of the lower band, a ≥ b, a − b ≤ w; (b, a) is the same element.
    double& operator()(int a, int b);
    double operator()(int a, int b) const;
    // Cholesky in place (L Lᵀ); false when a pivot is not positive against its diagonal or not
    // finite: the matrix is singular (a mechanism) and nothing may be read from it.
    bool Fattorizza();
    // x solving L Lᵀ x = b, after Fattorizza.
    std::vector<double> Risolvi(std::vector<double> b) const;

private:
    int n_, w_;
    std::vector<double> a_;
};

// The load terms of the nodes and the storey shears, into r (MomentoIncastroNodo, TaglioPiano).
void TerminiNotiTelaio(const TelaioCalcolo& t, RisultatiTelaio& r);

// The rotations and drifts of the frame (RotazioneNodo, SpostamentoPiano as drifts), from the
// stiffnesses and load terms in r. A node where no member with a section meets keeps 0. False
// when the system is singular or its solution not finite.
bool RisolviSistemaTelaio(const TelaioCalcolo& t, RisultatiTelaio& r);

// From the solved unknowns: end moments, shears and axial forces of every member (the column
// weights included), the drifts turned into the levels' displacements, and the records in kg,
// kg m and cm. False when a result is not finite.
bool SollecitazioniTelaio(const TelaioCalcolo& t, RisultatiTelaio& r);

}  // namespace dunor
