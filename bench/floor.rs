//! The benchmark's floor: what the compiler's interface costs when the same tokens are only handed over.
//! It has no grammar and no checks, and is right for the benchmark's structures alone. Build it with
//! `rustc -O --edition=2021 --crate-type=proc-macro --crate-name=vorn_derive --extern=proc_macro`.
use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

fn word(text: &str) -> TokenTree {
    Ident::new(text, Span::call_site()).into()
}
fn mark(c: char) -> TokenTree {
    Punct::new(c, Spacing::Alone).into()
}
fn group(delimiter: Delimiter, trees: Vec<TokenTree>) -> TokenTree {
    Group::new(delimiter, trees.into_iter().collect()).into()
}
fn parens(trees: Vec<TokenTree>) -> TokenTree {
    group(Delimiter::Parenthesis, trees)
}
fn fixed(text: &str) -> Vec<TokenTree> {
    let mut trees = Vec::new();
    for piece in text.split(' ') {
        match piece.as_bytes() {
            b"()" => trees.push(parens(vec![])),
            [c, ..] if c.is_ascii_alphabetic() || *c == b'_' => trees.push(word(piece)),
            [a, b] => {
                trees.extend([Punct::new(*a as char, Spacing::Joint).into(), mark(*b as char)])
            }
            one => trees.push(mark(one[0] as char)),
        }
    }
    trees
}

#[proc_macro_derive(Validate, attributes(vorn))]
pub fn derive_validate(input: TokenStream) -> TokenStream {
    let mut item: Vec<_> = input.into_iter().collect();
    let (Some(TokenTree::Group(fields)), Some(name)) = (item.pop(), item.pop()) else {
        unreachable!()
    };
    let (before, after, call) =
        (fixed("_root , || _path () . field"), fixed(", _report ,"), fixed(". validate"));
    let fields: Vec<_> = fields.stream().into_iter().collect();
    let mut body = Vec::new();
    for pair in fields.windows(2) {
        let [TokenTree::Ident(field), TokenTree::Punct(colon)] = pair else {
            continue;
        };
        if colon.as_char() == ':' && colon.spacing() == Spacing::Alone {
            let entry = Literal::string(&field.to_string().replace("_n", "N"));
            let arguments = [&before[..], &[parens(vec![entry.into()])], &after].concat();
            body.extend([
                word("self"),
                mark('.'),
                field.clone().into(),
                call[0].clone(),
                call[1].clone(),
            ]);
            body.extend([parens(arguments), mark(';')]);
        }
    }
    let mut method = fixed("fn validate < P , R >");
    method.push(parens(fixed("& self , _root : & crate :: Root , _path : P , _report : & mut R")));
    method.extend(fixed("where P : Fn () -> crate :: Path , R : FnMut"));
    method.push(parens(fixed("& dyn Fn () -> crate :: Path , crate :: validation :: Error")));
    method.extend([mark(','), group(Delimiter::Brace, body)]);
    let mut header = fixed("impl crate :: validation :: Validate for");
    header.extend([name, group(Delimiter::Brace, method)]);
    header.into_iter().collect()
}
