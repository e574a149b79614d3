// The peer of corvale-cli's integral as a whole process: muparser evaluating an expression in
// intvar at the same points, summed in the same order, in double.
//   muparser_integral EXPRESSION LOWER UPPER MAX_POINTS
#include <muParser.h>

#include <cstdio>
#include <cstdlib>

#include "halving_trapezoid.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: muparser_integral EXPRESSION LOWER UPPER MAX_POINTS\n");
    return 64;
  }
  try {
    mu::Parser parser;
    double intvar = 0;
    parser.DefineVar("intvar", &intvar);
    parser.SetExpr(argv[1]);
    const auto integrand = [&](double t) {
      intvar = t;
      return parser.Eval();
    };
    std::printf("%.17g\n", bench::halving_trapezoid(integrand, std::atof(argv[2]),
                                                    std::atof(argv[3]), std::atoi(argv[4])));
  } catch (const mu::Parser::exception_type& e) {
    std::fprintf(stderr, "muparser_integral: %s\n", e.GetMsg().c_str());
    return 1;
  }
  return 0;
}
