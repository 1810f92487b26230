/*
 * Runs struct declarations through `derive` and compares the generic parts of the resulting impl
 * header with expected token text. `header` cuts away the constant words, which leaves the
 * parameters, the arguments after `S` and the where clause side by side. The tests then look at
 * three things in turn: how the parts are split, which source offsets their tokens carry, and
 * where spaces fall between them.
 */
#include <gtest/gtest.h>

#include "support/snippet.h"

namespace vorn::testing {
namespace {

// The header without its fixed words: `parameters S arguments where-clause`.
std::string header(const std::string& code, Spans spans = Spans::hidden) {
  std::string result = derive(code, spans);
  // Output that is not an impl is returned whole, so an error text shows up in the failed
  // comparison.
  if (!result.starts_with("impl ")) return result;
  const std::string_view fixed = "crate :: validation :: Validate for ";
  result.erase(result.find(fixed), fixed.size());
  // The 5 is the length of `impl `, and `rfind` counts from the start of the string, so it is
  // subtracted again to get a length: in `impl S { fn validate` the match is at 6, which leaves
  // one character, `S`.
  return result.substr(5, result.rfind(" { fn validate") - 5);
}

// Lifetimes move ahead of types and constants, so `<T, 'a, U, 'b>` becomes `'a , 'b , T , U`.
// Defaults are dropped, while bounds and attributes stay with the parameters and are left out of
// the arguments. An empty `<>` or a bare `where` disappears.
TEST(Generics, AreSplitThreeWays) {
  const std::pair<const char*, const char*> cases[] = {
      {"struct S<> where;", "S"},
      {"struct S<'a, T: Clone = bool> where T: Copy {}",
       "< 'a , T : Clone > S < 'a , T > where T : Copy"},
      {"struct S<'a:, T:>;", "< 'a , T > S < 'a , T >"},
      {"struct S<'a: 'b + 'c +, T: A +,>;", "< 'a : 'b + 'c + , T : A + , > S < 'a , T , >"},
      {"struct S<T, const N: usize = 3, U>;", "< T , const N : usize , U > S < T , N , U >"},
      {"struct S<T, 'a, U, 'b>;", "< 'a , 'b , T , U , > S < 'a , 'b , T , U , >"},
      {"struct S<#[a] 'a, #[b] #[c] const N: u8>;",
       "< # [ a ] 'a , # [ b ] # [ c ] const N : u8 > S < 'a , N >"},
      {"struct S() where u8: Copy, 'a:,;", "S where u8 : Copy , 'a : ,"},
      {"struct S<T: A<B>=C>;", "< T : A < B > > S < T >"},
      {"struct S<«'a»: «'b», T: «a::B», const N: «u8» = «-1»>;",
       "< 'a : « 'b » , T : « a :: B » , const N : « u8 » > S < 'a , T , N >"},
      {"«struct S<«T: A», U: «B «»»> «where» T: C»;",
       "< T : A , U : « B « » » > S < T , U > « where » T : C"},
  };
  for (const auto& [code, expected] : cases) EXPECT_EQ(header(code), expected) << code;
}

TEST(Generics, KeepTheirSpansAndOnlyANewCommaHasNone) {
  // `'a` moves ahead of `T` and had no comma of its own, so the one put after it shows no offset,
  // while the comma after `T` keeps its 10. The `)` stands at 23 in the code but shows 21, the
  // offset of its opening partner.
  EXPECT_EQ(header("struct S<T,'a> where (T):A;", Spans::shown),
            "<@8 '@11a@12 , T@9 ,@10 >@13 S@7 <@8 '@11a@12 , T@9 ,@10 >@13 "
            "where@15 (@21 T@22 )@21 :@24 A@25");
}

TEST(Generics, AreSpacedByTheirSyntax) {
  // The same characters are spaced by their role: `>>` that closes two lists becomes `> >`, while
  // a shift stays `>>`. Arguments of macros and attributes have no known syntax, so `>>,` stays
  // joined there.
  const std::pair<const char*, const char*> cases[] = {
      {"&&'a T:?Sized+A<B<C>>", "& & 'a T : ? Sized + A < B < C > >"},
      {"T:A<B=&u8,C=-1,D=*const u8>", "T : A < B = & u8 , C = - 1 , D = * const u8 >"},
      {"<<T as A>::B>::C:::D::<E>", "< < T as A > :: B > :: C : :: D :: < E >"},
      {"fn(u8,...)->!:Fn()->&u8+A<f(..):B>",
       "fn ( u8 , ... ) -> ! : Fn ( ) -> & u8 + A < f ( .. ) : B >"},
      {"m!(&&a>>,):A", "m ! ( && a >>, ) : A"},
      {"#[a::b(>>=-)]#[c=-1]T:A", "# [ a :: b ( >>=- ) ] # [ c = - 1 ] T : A"},
      {"[u8;1<<2>>-a&&&&b..=c]:A", "[ u8 ; 1 << 2 >> - a && & & b ..= c ] : A"},
      {"A<{f::<V<V<&&u8>>>()>>1}>:B", "A < { f :: < V < V < & & u8 > > > ( ) >> 1 } > : B"},
      {"[u8;<V<V<u8>>>::N as V<V<u8>>]:A",
       "[ u8 ; < V < V < u8 > > > :: N as V < V < u8 > > ] : A"},
      {"A<{let a:V<V<u8>>=b;static mut C:V<u8>=||->V<V<u8>>{};}>:B",
       "A < { let a : V < V < u8 > > = b ; static mut C : V < u8 > = || -> V < V < u8 > > { } ; } "
       "> : B"},
      {"A<{m!(,-);a<-1||b?&&c}>:B", "A < { m ! ( ,- ) ; a < - 1 || b ? && c } > : B"},
      {"[«V<V<u8>>»;«a<<«b>>c»»*2]:B", "[ « V < V < u8 > > » ; « a << « b >> c » » * 2 ] : B"},
  };
  for (const auto& [predicate, expected] : cases) {
    EXPECT_EQ(header(std::string("struct S where ") + predicate + " {}"),
              std::string("S where ") + expected);
  }
}

}  // namespace
}  // namespace vorn::testing
