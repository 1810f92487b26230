//! From the compiler's token trees to flat tokens.

use super::abi::{self, Kind, Part, Span, Token};
use super::call::Call;
use proc_macro::{Delimiter, Spacing, TokenStream, TokenTree};
use std::fmt;

const CLOSE: Token = Token {
    kind: Kind::Close,
    mark: 0,
    is_joined: false,
    delimiter: abi::Delimiter::None,
    is_original: true,
    span: Span { tree: 0, part: Part::CallSite },
    text_start: 0,
    text_size: 0,
    partner: 0,
};

/// Hands the stream to the call, and returns its trees of every depth: a span names one by its
/// index. Groups may nest to any depth, so this does not recurse.
pub fn flatten(stream: TokenStream, call: &mut Call) -> Vec<TokenTree> {
    let mut trees = Vec::new();
    let mut enclosing = Vec::new();
    let mut level = stream.into_iter();
    let mut handle = 0;
    loop {
        let mut token = CLOSE;
        if let Some(tree) = level.next() {
            token.span = Span { tree: handle, part: Part::Whole };
            describe(&tree, &mut token, call);
            if let TokenTree::Group(group) = &tree {
                enclosing.push(level);
                level = group.stream().into_iter();
            }
            trees.push(tree);
            handle += 1;
        } else if let Some(outer) = enclosing.pop() {
            level = outer;
        } else {
            return trees;
        }
        // SAFETY: `describe` wrote the text, and a closing token comes only on leaving a group.
        unsafe { call.push(&token) };
    }
}

fn describe(tree: &TokenTree, token: &mut Token, call: &mut Call) {
    match tree {
        TokenTree::Ident(ident) => {
            token.kind = Kind::Ident;
            token.text_start = call.text_size();
            let _ = fmt::write(call, format_args!("{ident}")); // Writing to a call cannot fail.
            token.text_size = call.text_size() - token.text_start;
        }
        TokenTree::Punct(punct) => {
            token.kind = Kind::Punct;
            token.mark = punct.as_char() as u8;
            token.is_joined = matches!(punct.spacing(), Spacing::Joint);
        }
        TokenTree::Literal(_) => token.kind = Kind::Literal,
        TokenTree::Group(group) => {
            token.kind = Kind::Open;
            token.delimiter = match group.delimiter() {
                Delimiter::Parenthesis => abi::Delimiter::Parenthesis,
                Delimiter::Brace => abi::Delimiter::Brace,
                Delimiter::Bracket => abi::Delimiter::Bracket,
                Delimiter::None => abi::Delimiter::None,
            };
        }
    }
}
