//! A small host library that checks a service's configuration, and a faulty configuration for it.

use std::fmt;
use validation::{Error, Validate};
use vorn_derive::Validate;

/// The whole document, which every value may consult.
#[derive(Validate)]
pub struct Root {
    listen_port: Port,
    upstream_pools: Vec<Pool>,
    routes: Vec<Route>,
}

#[derive(Validate)]
#[vorn(validate_hook = "check_pool")]
struct Pool {
    name: String,
    backend_ports: Vec<Port>,
    connection_limit: Bounds<u32>,
}

#[derive(Validate)]
struct Route {
    path_prefix: String,
    target_pool: PoolName,
}

/// The derive adds no bounds, so the structure states what its fields need.
#[derive(Validate)]
#[vorn(validate_hook = "check_order")]
struct Bounds<T: Validate + PartialOrd> {
    min: T,
    max: T,
}

struct Port(u16);
struct PoolName(&'static str);

fn check_pool<P, R>(pool: &Pool, _root: &Root, path: P, report: &mut R)
where
    P: Fn() -> Path,
    R: FnMut(&dyn Fn() -> Path, Error),
{
    if pool.backend_ports.is_empty() {
        report(&path, Error::NoBackends);
    }
}

fn check_order<T, P, R>(bounds: &Bounds<T>, _root: &Root, path: P, report: &mut R)
where
    T: Validate + PartialOrd,
    P: Fn() -> Path,
    R: FnMut(&dyn Fn() -> Path, Error),
{
    if bounds.min > bounds.max {
        report(&path, Error::MinAboveMax);
    }
}

/// Where a value stands in the document, such as `$.routes[1].targetPool`.
pub struct Path(String);

impl Path {
    pub fn field(self, name: &str) -> Path {
        Path(format!("{self}.{name}"))
    }

    pub fn index(self, index: usize) -> Path {
        Path(format!("{self}[{index}]"))
    }
}

impl fmt::Display for Path {
    fn fmt(&self, f: &mut fmt::Formatter) -> fmt::Result {
        f.write_str(&self.0)
    }
}

pub mod validation {
    use crate::{Path, PoolName, Port, Root};

    #[derive(Debug)]
    pub enum Error {
        Empty,
        MinAboveMax,
        NoBackends,
        PrivilegedPort(u16),
        UnknownPool(&'static str),
    }

    pub trait Validate {
        fn validate<P, R>(&self, root: &Root, path: P, report: &mut R)
        where
            P: Fn() -> Path,
            R: FnMut(&dyn Fn() -> Path, Error);
    }

    impl<T: Validate> Validate for Vec<T> {
        fn validate<P, R>(&self, root: &Root, path: P, report: &mut R)
        where
            P: Fn() -> Path,
            R: FnMut(&dyn Fn() -> Path, Error),
        {
            for (index, element) in self.iter().enumerate() {
                element.validate(root, || path().index(index), report);
            }
        }
    }

    /// A value without parts, which has one problem at most.
    trait Leaf {
        fn problem(&self, root: &Root) -> Option<Error>;
    }

    impl<T: Leaf> Validate for T {
        fn validate<P, R>(&self, root: &Root, path: P, report: &mut R)
        where
            P: Fn() -> Path,
            R: FnMut(&dyn Fn() -> Path, Error),
        {
            if let Some(error) = self.problem(root) {
                report(&path, error);
            }
        }
    }

    impl Leaf for u32 {
        fn problem(&self, _root: &Root) -> Option<Error> {
            None
        }
    }

    impl Leaf for String {
        fn problem(&self, _root: &Root) -> Option<Error> {
            self.is_empty().then_some(Error::Empty)
        }
    }

    impl Leaf for Port {
        fn problem(&self, _root: &Root) -> Option<Error> {
            (self.0 < 1024).then_some(Error::PrivilegedPort(self.0))
        }
    }

    impl Leaf for PoolName {
        fn problem(&self, root: &Root) -> Option<Error> {
            let is_known = root.upstream_pools.iter().any(|pool| pool.name == self.0);
            (!is_known).then_some(Error::UnknownPool(self.0))
        }
    }
}

fn main() {
    let config = Root {
        listen_port: Port(80),
        upstream_pools: vec![
            Pool {
                name: "web".into(),
                backend_ports: vec![Port(8080), Port(22)],
                connection_limit: Bounds { min: 4, max: 64 },
            },
            Pool {
                name: "images".into(),
                backend_ports: vec![],
                connection_limit: Bounds { min: 32, max: 8 },
            },
        ],
        routes: vec![
            Route { path_prefix: "/".into(), target_pool: PoolName("web") },
            Route { path_prefix: "".into(), target_pool: PoolName("api") },
        ],
    };
    config.validate(&config, || Path("$".into()), &mut |path, error| {
        println!("{}: {error:?}", path());
    });
}
